/*
 * Plays the store from one shared ServiceState. Initialize loads the journal and, after a delay,
 * builds the product list and tells the listener; purchases are refused until that has succeeded.
 * A purchase waits in `requests` until Settle takes it off; Approve then records it in the journal
 * before Deliver hands it to the listener. It leaves the journal when the listener returns
 * Complete or later calls ConfirmPendingPurchase. Delayed work goes through Later, which drops it
 * after a Reset. Nothing locks the state, so calls belong on the main thread.
 */
#include "platform/sdk/PurchasingService.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/Paths.h"

namespace platform {
namespace {

constexpr double DEFAULT_INITIALIZATION_DELAY_MS = 100;
constexpr double DEFAULT_PURCHASE_DELAY_MS = 500;

struct Listing {
    std::string isoCurrencyCode;
    DecimalPrice price;
    std::string title;
};

class SimulatedStore;

// Held in one object so that Reset can replace it whole. The failure settings are read when a wait
// ends, not when the call that began it is made, so a change in between still counts.
struct ServiceState {
    // Online-services core.
    bool onlineFails = false;
    bool onlineInitialized = false;
    int onlineInitializeCount = 0;

    // Purchasing layer.
    std::weak_ptr<StoreListener> listener;
    std::vector<ProductCatalogItem> configured;
    std::map<std::string, Listing> listings;
    ProductCollection products;
    bool initialized = false;
    int initializeCount = 0;
    double initializationDelayMs = DEFAULT_INITIALIZATION_DELAY_MS;
    double purchaseDelayMs = DEFAULT_PURCHASE_DELAY_MS;
    std::optional<InitializationFailure> initializationFailure;
    std::optional<PurchaseFailureReason> purchaseFailure;
    bool autoApprove = true;
    std::deque<std::string> requests;  // purchases started and not yet settled
    bool confirmationsLost = false;
    int confirmationCount = 0;
    DevicePlatform devicePlatform = DevicePlatform::Android;
    bool restoreSucceeds = true;
    PurchasingJournal journal;
    unsigned generation = 0;  // changes with Reset, so work begun before it ends quietly
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// Runs `action` on the main thread after a real-time delay, unless the layer was reset.
engine::Task<> Later(double milliseconds, std::function<void()> action) {
    // Taken before the wait, so that comparing it afterwards shows whether a Reset came between.
    // `action` is a by-value parameter and so lives in the coroutine, past the caller's statement.
    const unsigned generation = State().generation;
    co_await engine::Delay(milliseconds);
    if (State().generation == generation) action();
}

std::shared_ptr<StoreListener> Listener() { return State().listener.lock(); }

// Writes two 64-bit random numbers as 32 hex digits after "T-", lowest digit first: a value of
// 0x1f becomes "f1" followed by fourteen zeros.
std::string NewTransactionId() {
    static std::mt19937_64 random{std::random_device{}()};
    static const char* HEX = "0123456789abcdef";
    std::uint64_t a = random(), b = random();
    std::string id = "T-";
    for (int i = 0; i < 16; ++i, a >>= 4) id += HEX[a & 0xF];
    for (int i = 0; i < 16; ++i, b >>= 4) id += HEX[b & 0xF];
    return id;
}

// Returns a copy. An id that is not in the product list gives a product with only its id set, so a
// failure callback can still name what was asked for.
Product ProductFor(const std::string& id) {
    if (const Product* p = State().products.WithID(id)) return *p;
    Product unknown;
    unknown.Definition.Id = id;
    return unknown;
}

Product WithTransaction(const JournalEntry& entry) {
    Product p = ProductFor(entry.ProductId);
    p.TransactionID = entry.TransactionId;
    p.HasReceipt = true;
    return p;
}

// Hands a purchase to the game; a purchase it completes at once is done with.
void Deliver(const JournalEntry& entry) {
    // The shared pointer keeps the listener alive through the callback. If it has already expired,
    // the purchase stays pending in the journal for a later initialisation.
    std::shared_ptr<StoreListener> listener = Listener();
    if (!listener) return;
    // Completing here goes straight to the journal: it does not raise `confirmationCount` and is
    // not held back by `confirmationsLost`, which concern ConfirmPendingPurchase alone.
    if (listener->ProcessPurchase(PurchaseEvent{WithTransaction(entry)}) == PurchaseProcessingResult::Complete)
        State().journal.Finish(entry.TransactionId);
}

void FailPurchaseOf(const std::string& productId, PurchaseFailureReason reason) {
    if (std::shared_ptr<StoreListener> listener = Listener()) listener->OnPurchaseFailed(ProductFor(productId), reason);
}

void Approve(const std::string& productId) {
    const Product product = ProductFor(productId);
    JournalEntry entry{productId, product.Definition.Type, NewTransactionId()};
    // Recorded before delivery: if the process ends inside the callback, the purchase is still in
    // the file, and Deliver's Finish needs the entry to be there.
    State().journal.AddPending(entry);
    Deliver(entry);
}

void Settle(std::optional<PurchaseFailureReason> failure) {
    ServiceState& s = State();
    if (s.requests.empty()) return;
    const std::string productId = s.requests.front();
    // Taken off before the callback, so a listener that starts its next purchase from there is not
    // refused for an existing one. The id is copied first because this destroys the queue's
    // string.
    s.requests.pop_front();
    if (failure) FailPurchaseOf(productId, *failure);
    else Approve(productId);
}

// One object serves as controller, extension provider and Apple extensions. It has no fields of
// its own and works on State().
class SimulatedStore : public StoreController, public ExtensionProvider, public AppleExtensions {
public:
    const ProductCollection& Products() const override { return State().products; }

    void InitiatePurchase(const std::string& productId) override {
        ServiceState& s = State();
        std::optional<PurchaseFailureReason> refusal;
        // The first matching reason wins. The last check allows one unsettled purchase at a time,
        // whatever its product.
        if (!s.initialized) refusal = PurchaseFailureReason::PurchasingUnavailable;
        else if (!s.products.WithID(productId)) refusal = PurchaseFailureReason::ProductUnavailable;
        else if (!s.requests.empty()) refusal = PurchaseFailureReason::ExistingPurchasePending;
        if (refusal) {
            Later(0, [productId, reason = *refusal] { FailPurchaseOf(productId, reason); });
            return;
        }
        s.requests.push_back(productId);
        // `autoApprove` is looked at only here: switching it later neither settles a waiting
        // purchase nor stops a running delay. If the purchase was settled by hand meanwhile and
        // the queue is empty, Settle does nothing.
        if (s.autoApprove) Later(s.purchaseDelayMs, [] { Settle(State().purchaseFailure); });
    }

    void ConfirmPendingPurchase(const Product& product) override {
        ServiceState& s = State();
        if (s.confirmationsLost) return;
        std::string transaction = product.TransactionID;
        // A product without a transaction id, such as one taken from the product list, confirms
        // the first pending purchase with the same product id.
        if (transaction.empty()) {
            for (const JournalEntry& e : s.journal.Pending())
                if (e.ProductId == product.Definition.Id) {
                    transaction = e.TransactionId;
                    break;
                }
        }
        // Counts only confirmations that found a pending entry; confirming the same transaction
        // again changes nothing.
        if (s.journal.Finish(transaction)) ++s.confirmationCount;
    }

    AppleExtensions& GetAppleExtensions() override { return *this; }

    void RestoreTransactions(std::function<void(bool)> completed) override {
        Later(State().initializationDelayMs, [completed = std::move(completed)] {
            const bool succeeds = State().restoreSucceeds;
            if (succeeds) {
                // A copy, because the listener is called inside the loop and may change the
                // journal. The owned list keeps its entries during a restore; Finish only takes
                // the pending double out again.
                const std::vector<JournalEntry> owned = State().journal.Owned();
                for (const JournalEntry& e : owned) {
                    // An owned product comes again as a pending purchase of the same transaction.
                    State().journal.AddPending(e);
                    Deliver(e);
                }
            }
            // Called after the deliveries, and also when the restore fails, in which case nothing
            // was delivered.
            if (completed) completed(succeeds);
        });
    }
};

// Lives as long as the process, so references given to the listener stay valid across a Reset and
// then show the new state.
SimulatedStore& Store() {
    static SimulatedStore store;
    return store;
}

void FinishInitialization() {
    ServiceState& s = State();
    std::shared_ptr<StoreListener> listener = Listener();
    if (!listener) return;
    // `initialized` is still false from Initialize, so after a failure purchases go on being
    // refused.
    if (s.initializationFailure) {
        const InitializationFailure failure = *s.initializationFailure;
        if (failure.Message) listener->OnInitializeFailed(failure.Reason, *failure.Message);
        else listener->OnInitializeFailed(failure.Reason);
        return;
    }
    std::vector<Product> products;
    for (const ProductCatalogItem& item : s.configured) {
        // When an id was configured more than once, the first entry decides its type and the later
        // ones are dropped.
        if (std::any_of(products.begin(), products.end(),
                        [&](const Product& p) { return p.Definition.Id == item.id; }))
            continue;
        Product p;
        p.Definition = {item.id, item.type};
        auto it = s.listings.find(item.id);
        // The fallback price {99, 2} is 99 with two decimals, 0.99. An empty title is replaced by
        // the id in the next statement, also for listings that were set.
        const Listing listing = it != s.listings.end() ? it->second : Listing{"USD", {99, 2}, item.id};
        p.Metadata = {listing.isoCurrencyCode, listing.price, listing.title.empty() ? item.id : listing.title};
        p.AvailableToPurchase = true;
        products.push_back(std::move(p));
    }
    // Products and flag are set before OnInitialized, so the listener can already start a purchase
    // from inside that callback.
    s.products.Set(std::move(products));
    s.initialized = true;
    listener->OnInitialized(Store(), Store());
    // Purchases of an earlier run that the game never confirmed.
    const std::vector<JournalEntry> pending = s.journal.Pending();
    // The flag is read anew for each entry because a callback may reset or restart the layer.
    // Purchases of products not configured this time stay in the journal.
    for (const JournalEntry& e : pending)
        if (State().initialized && s.products.WithID(e.ProductId)) Deliver(e);
}

}  // namespace

// ---- Online-services core -------------------------------------------------------------------

engine::Task<> OnlineServices::InitializeAsync() {
    // The attempt is counted before the yield, so failed ones count too. After a Reset the task
    // ends without an error and without marking the new state initialised.
    const unsigned generation = State().generation;
    ++State().onlineInitializeCount;
    co_await engine::Yield();
    if (State().generation != generation) co_return;
    if (State().onlineFails) throw std::runtime_error("The online services could not be initialized.");
    State().onlineInitialized = true;
}

bool OnlineServices::IsInitialized() { return State().onlineInitialized; }
int OnlineServices::InitializeCount() { return State().onlineInitializeCount; }
void OnlineServices::SetInitializeFails(bool fails) { State().onlineFails = fails; }

// ---- Configuration --------------------------------------------------------------------------

const PurchasingModule& PurchasingModule::Standard() {
    static const PurchasingModule module;
    return module;
}

PurchasingConfiguration::PurchasingConfiguration(const PurchasingModule& /*module*/) {}

PurchasingConfiguration& PurchasingConfiguration::AddProduct(const std::string& id, ProductType type) {
    // Repeated ids are accepted here; FinishInitialization sorts them out.
    _products.push_back({id, type});
    return *this;
}

// ---- Purchasing layer -----------------------------------------------------------------------

void PurchasingService::Initialize(std::weak_ptr<StoreListener> listener,
                                   const PurchasingConfiguration& configuration) {
    ServiceState& s = State();
    ++s.initializeCount;
    s.listener = std::move(listener);
    s.configured = configuration.Products();
    // Purchases are refused from here until FinishInitialization succeeds, also when the layer was
    // running before.
    s.initialized = false;
    // Read once until the next Reset. Loading again on a second Initialize would lose changes that
    // are only in memory because a write failed.
    if (!s.journal.Loaded())
        s.journal.Load(DataDirectory() + "/" + PurchasingJournal::FILE_NAME);
    Later(s.initializationDelayMs, FinishInitialization);
}

void PurchasingService::SetProduct(const std::string& id, const std::string& isoCurrencyCode, DecimalPrice price,
                                   const std::string& title) {
    // Listings are read while initialising, so a price set after that shows only after the next
    // Initialize.
    State().listings[id] = {isoCurrencyCode, price, title};
}

void PurchasingService::SetInitializationDelayMilliseconds(double ms) { State().initializationDelayMs = ms; }
void PurchasingService::SetPurchaseDelayMilliseconds(double ms) { State().purchaseDelayMs = ms; }
void PurchasingService::SetInitializationFailure(std::optional<InitializationFailure> failure) {
    State().initializationFailure = std::move(failure);
}
void PurchasingService::SetPurchaseFailure(std::optional<PurchaseFailureReason> reason) {
    State().purchaseFailure = reason;
}
void PurchasingService::SetAutoApprove(bool autoApprove) { State().autoApprove = autoApprove; }

bool PurchasingService::ApprovePurchase() {
    if (State().requests.empty()) return false;
    // Approves even while a purchase failure is set, since that setting applies only to purchases
    // settled by the delay.
    Settle(std::nullopt);
    return true;
}

bool PurchasingService::FailPurchase(PurchaseFailureReason reason) {
    if (State().requests.empty()) return false;
    Settle(reason);
    return true;
}

std::vector<std::string> PurchasingService::RequestedPurchases() {
    return {State().requests.begin(), State().requests.end()};
}

bool PurchasingService::DeliverPurchase(const std::string& productId, const std::string& transactionId) {
    ServiceState& s = State();
    const Product* product = s.products.WithID(productId);
    if (!s.initialized || !product) return false;
    // Works beside the request queue, so a waiting purchase does not block it. Passing the id of a
    // pending transaction adds no second entry and only calls the listener again.
    JournalEntry entry{productId, product->Definition.Type, transactionId.empty() ? NewTransactionId() : transactionId};
    s.journal.AddPending(entry);
    Deliver(entry);
    return true;
}

void PurchasingService::SetConfirmationsLost(bool lost) { State().confirmationsLost = lost; }
void PurchasingService::SetDevicePlatform(DevicePlatform platform) { State().devicePlatform = platform; }
void PurchasingService::SetRestoreResult(bool succeeds) { State().restoreSucceeds = succeeds; }

DevicePlatform PurchasingService::CurrentDevicePlatform() { return State().devicePlatform; }
bool PurchasingService::IsInitialized() { return State().initialized; }
int PurchasingService::InitializeCount() { return State().initializeCount; }
std::vector<ProductCatalogItem> PurchasingService::ConfiguredProducts() { return State().configured; }
std::vector<JournalEntry> PurchasingService::PendingPurchases() { return State().journal.Pending(); }
std::vector<JournalEntry> PurchasingService::OwnedProducts() { return State().journal.Owned(); }
int PurchasingService::ConfirmationCount() { return State().confirmationCount; }
StoreController& PurchasingService::Controller() { return Store(); }

void PurchasingService::Reset() {
    ServiceState& s = State();
    // Carried over by hand, since the assignment would set it back to 0 and Later could take old
    // work for current. The fresh journal has no path, which makes the next Initialize load the
    // file.
    const unsigned generation = s.generation + 1;
    s = ServiceState{};
    s.generation = generation;
}

}  // namespace platform

ZERBIN_ENGINE_SYSTEM(PurchasingService, [] { platform::PurchasingService::Reset(); }, {})
