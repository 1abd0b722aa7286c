#pragma once
// Values of the in-app purchasing layer: product types and definitions, the store's listing
// of a product (currency code and decimal price), a product as the layer hands it to the game,
// and the reasons it gives for failures.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
std::string ToString(ProductType type);
std::optional<ProductType> ParseProductType(std::string_view name);

// A product as the game's catalog names it to the layer.
struct ProductCatalogItem {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// An exact decimal amount, such as a price: Units / 10^Scale ("4.99" is 499 and 2).
struct DecimalPrice {
    std::int64_t Units = 0;
    int Scale = 0;

    // Invariant text: optional '-', digits, optionally '.' and up to 9 digits. Nothing else.
    static std::optional<DecimalPrice> Parse(std::string_view text);
    // Invariant text with the stored number of decimals ("4.99", "10", "0.50").
    std::string ToString() const;
    double ToDouble() const;
    bool operator==(const DecimalPrice&) const = default;
};

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

// The store's localized listing of a product.
struct ProductMetadata {
    std::string IsoCurrencyCode;  // "USD"
    DecimalPrice LocalizedPrice;  // 4.99
    std::string LocalizedTitle;
};

struct Product {
    ProductDefinition Definition;
    ProductMetadata Metadata;
    bool AvailableToPurchase = false;
    // The purchase this product stands for, when it is handed over with one.
    std::string TransactionID;
    bool HasReceipt = false;
};

struct PurchaseEvent {
    Product PurchasedProduct;
};

// The game's answer to a purchase it was given: done with it, or it confirms it later.
enum class PurchaseProcessingResult { Complete, Pending };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
std::string ToString(InitializationFailureReason reason);

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
std::string ToString(PurchaseFailureReason reason);

// The platform the game runs on, as far as purchases care (restores exist on Apple's).
enum class DevicePlatform { Android, IPhone, MacOS, Desktop };

}  // namespace platform
