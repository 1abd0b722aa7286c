/*
 * Implements the menu button and the popup of the limited-time offers as templates, with the offer
 * type supplying the saved start time, sale percent and animation state. The popup writes the
 * start time when it starts. The button reads it once, in its own Start, and shows itself only if
 * OFFER_LENGTH has not passed since. Each runs its own one-second countdown; the saved start time
 * is what links them.
 */
#include "store/LimitedTimeOffers.h"

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "localization/LocalizationManagerExtensions.h"
#include "platform/WallClock.h"
#include "store/IAPCatalogItemInfo.h"
#include "store/IAPManager.h"
#include "store/StoreAnim.h"

ZERBIN_REGISTER_COMPONENT(LimitedTimeAdsOfferButton)
ZERBIN_REGISTER_COMPONENT(LimitedTimeBulbOfferButton)
ZERBIN_REGISTER_COMPONENT(LimitedTimeAdsOfferPopup)
ZERBIN_REGISTER_COMPONENT(LimitedTimeBulbOfferPopup)
ZERBIN_ENGINE_SYSTEM(LimitedTimeAdsOfferPopup, LimitedTimeAdsOfferPopup::ResetStatics,
                     LimitedTimeAdsOfferPopup::ResetStatics)
ZERBIN_ENGINE_SYSTEM(LimitedTimeBulbOfferPopup, LimitedTimeBulbOfferPopup::ResetStatics,
                     LimitedTimeBulbOfferPopup::ResetStatics)

using DoredUvuraz::LocalizationSystem::Core::LocalizationManagerExtensions;

template <class Offer>
void LimitedTimeOfferButton<Offer>::Start() {
    PlayerPrefsManager::DateTime start{};
    // Both early returns leave _button untouched, so without a running offer it keeps the active
    // state it already had.
    if (!Offer::TryGetStartTime(start)) return;
    // The clock is read once, so the age check and the remaining time are worked out from the same
    // moment.
    const platform::WallClock::TimePoint now = platform::WallClock::Now();
    if (now - start > StoreTime::Duration(StoreTime::OFFER_LENGTH)) return;
    if (_button) _button->SetActive(true);
    _duration = StoreTime::OfferRemaining(start, now);
    // Must be set before the coroutine starts, because its loop runs only while this flag is true.
    _isActive = true;
    LocalizationManagerExtensions::SetLocalizationKey(_saleText, "_SHOP_SALE")
        .SetParameter("percent", Offer::SALE_PERCENT)
        .Localize();
    this->StartCoroutine(CountdownTimer());
}

template <class Offer>
engine::Routine LimitedTimeOfferButton<Offer>::CountdownTimer() {
    while (_isActive) {
        // Tested before the text is written, so the button never shows a zero time. From 2 seconds
        // it shows 2, waits, shows 1, waits, then finds 0 and hides.
        if (_duration <= StoreTime::Duration::zero()) {
            if (_button && _button->ActiveSelf()) _button->SetActive(false);
            co_return;
        }
        if (_timerText) _timerText->SetText(StoreTime::FormatCountdown(_duration));
        co_await engine::WaitForSecondsRealtime(1);
        _duration -= std::chrono::seconds(1);
    }
}

template <class Offer>
void LimitedTimeOfferButton<Offer>::OnIAPButtonTapped(const std::string& catalogEntry) {
    platform::StoreController* controller = IAPManager::StoreController();
    // There is no controller until the store set-up has succeeded; a tap before then does nothing.
    if (!controller) return;
    const std::shared_ptr<IAPCatalogItemInfo> entry = IAPCatalogItemInfo::LoadAsset(catalogEntry);
    if (entry) controller->InitiatePurchase(entry->ProductCatalogItem().id);
}

template <class Offer>
void LimitedTimeOfferButton<Offer>::Close() {
    // Ends the countdown at its next loop check, which may come up to a second later; the button
    // itself is hidden at once.
    _isActive = false;
    if (_button) _button->SetActive(false);
    // Overwrites the saved start, so the closing outlasts this component and is seen by whatever
    // reads the start time next.
    Offer::SetStartTime(StoreTime::OfferClosedStamp());
}

template <class Offer>
void LimitedTimeOfferButton<Offer>::Fields(engine::FieldVisitor& f) {
    f("_button", _button);
    f("_timerText", _timerText);
    f("_saleText", _saleText);
    f("_isActive", _isActive);
}

template <class Offer>
void LimitedTimeOfferButton<Offer>::Methods(engine::MethodVisitor& m) {
    m("OnIAPButtonTapped", std::function<void(const std::string&)>([this](const std::string& entry) {
          OnIAPButtonTapped(entry);
      }));
    m("Close", [this] { Close(); });
}

template <class Derived, class Offer>
void LimitedTimeOfferPopup<Derived, Offer>::Awake() {
    // An instance that Register turns down leaves its canvas layer alone.
    if (!this->Register()) return;
    StorePopup<Derived>::PutOnLayer(_canvasPopup, "Front2");
}

template <class Derived, class Offer>
void LimitedTimeOfferPopup<Derived, Offer>::Start() {
    PlayCharacterAnimation();
    // One second short of 24 hours, so that the first text reads 23:59:59.
    _duration = std::chrono::hours(23) + std::chrono::minutes(59) + std::chrono::seconds(59);
    this->StartCoroutine(CountdownTimer());
    // Each start of the popup begins the offer anew. The button works out its time from this
    // stamp, not from the popup's _duration.
    Offer::SetStartTime(platform::WallClock::Now());
}

template <class Derived, class Offer>
engine::Routine LimitedTimeOfferPopup<Derived, Offer>::CountdownTimer() {
    // The loop ends when the popup is no longer active, not when the time runs out; at zero the
    // text is still refreshed each second.
    while (StorePopup<Derived>::IsActive()) {
        LocalizationManagerExtensions::SetLocalizationKey(_offerEndsInText, "_OFFER_ENDS_IN")
            .SetParameter("time", StoreTime::FormatCountdown(_duration))
            .Localize();
        co_await engine::WaitForSecondsRealtime(1);
        if (_duration > StoreTime::Duration::zero()) _duration -= std::chrono::seconds(1);
    }
}

// The template bodies exist only in this source file, so each offer must be instantiated here for
// other files to link against it. A further offer needs its own button and popup lines.
template class LimitedTimeOfferButton<LimitedTimeAdsOffer>;
template class LimitedTimeOfferButton<LimitedTimeBulbOffer>;
template class LimitedTimeOfferPopup<LimitedTimeAdsOfferPopup, LimitedTimeAdsOffer>;
template class LimitedTimeOfferPopup<LimitedTimeBulbOfferPopup, LimitedTimeBulbOffer>;

void LimitedTimeAdsOfferPopup::PlayCharacterAnimation() {
    if (!_drAnimController) return;
    // Resets the speed first, so an animator that was slowed or stopped still plays the state at
    // its normal rate.
    _drAnimController->SetSpeed(1);
    _drAnimController->Play(LimitedTimeAdsOffer::ANIM_STATE);
}

void LimitedTimeAdsOfferPopup::Fields(engine::FieldVisitor& f) {
    f("_canvasPopup", _canvasPopup);
    f("_drAnimController", _drAnimController);
    f("_offerEndsInText", _offerEndsInText);
}

void LimitedTimeBulbOfferPopup::PlayCharacterAnimation() {
    PlayStoreAnim(_lilyAnimController, _lilyRAC, LimitedTimeBulbOffer::ANIM_STATE);
}

void LimitedTimeBulbOfferPopup::Fields(engine::FieldVisitor& f) {
    f("_canvasPopup", _canvasPopup);
    f("_lilyAnimController", _lilyAnimController);
    f("_lilyRAC", _lilyRAC);
    f("_offerEndsInText", _offerEndsInText);
}
