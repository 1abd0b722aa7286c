#pragma once
// The two limited-time offers, the bundle (presented by Dr Worry) and the bulbs (by Lily). Each
// runs for 24 hours from the moment its popup is shown: the popup stamps the start and counts
// down, and the main menu's offer button shows the offer with its sale badge and the time left
// until the 24 hours are over or the player closes it. The two differ only by the table below.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "state/PlayerPrefsManager.h"
#include "store/StorePopup.h"
#include "store/StoreTime.h"

struct LimitedTimeAdsOffer {
    static constexpr const char* SALE_PERCENT = "50";
    static constexpr const char* ANIM_STATE = "drworry_limited_time_offer";
    static bool TryGetStartTime(PlayerPrefsManager::DateTime& value) {
        return PlayerPrefsManager::TryGetLimitedTimeAdsOfferStartTime(value);
    }
    static void SetStartTime(PlayerPrefsManager::DateTime value) { PlayerPrefsManager::SetLimitedTimeAdsOfferStartTime(value); }
};

struct LimitedTimeBulbOffer {
    static constexpr const char* SALE_PERCENT = "40";
    static constexpr const char* ANIM_STATE = "lily_special_offer_anim";
    static bool TryGetStartTime(PlayerPrefsManager::DateTime& value) {
        return PlayerPrefsManager::TryGetLimitedTimeBulbOfferStartTime(value);
    }
    static void SetStartTime(PlayerPrefsManager::DateTime value) { PlayerPrefsManager::SetLimitedTimeBulbOfferStartTime(value); }
};

// The main menu's offer button: hidden unless the offer runs; counts the time left down in
// real time and hides when none is left.
template <class Offer>
class LimitedTimeOfferButton : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override { _isActive = false; }
    // Buys the product of the catalog entry named `catalogEntry`.
    void OnIAPButtonTapped(const std::string& catalogEntry);
    // The player closes the offer: it counts as over everywhere from now on.
    void Close();
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    bool IsCountingDown() const { return _isActive; }

private:
    engine::Routine CountdownTimer();

    engine::Ref<engine::GameObject> _button;
    engine::Ref<engine::TextLabel> _timerText;
    engine::Ref<engine::TextLabel> _saleText;
    StoreTime::Duration _duration{};
    bool _isActive = false;
};

// The offer's popup: stamps the offer's start when it starts and counts 23:59:59 down in real
// time (also while game time stands still) until it is closed; the count stops at 00:00:00.
template <class Derived, class Offer>
class LimitedTimeOfferPopup : public StorePopup<Derived> {
public:
    void Awake() override;
    void Start() override;
    void Methods(engine::MethodVisitor& m) override { m("Close", [] { StorePopup<Derived>::Close(); }); }

protected:
    virtual void PlayCharacterAnimation() = 0;
    engine::Routine CountdownTimer();

    engine::Ref<engine::Canvas> _canvasPopup;
    engine::Ref<engine::TextLabel> _offerEndsInText;
    StoreTime::Duration _duration{};
};

class LimitedTimeAdsOfferButton : public LimitedTimeOfferButton<LimitedTimeAdsOffer> {
    ZERBIN_COMPONENT(LimitedTimeAdsOfferButton)
};

class LimitedTimeBulbOfferButton : public LimitedTimeOfferButton<LimitedTimeBulbOffer> {
    ZERBIN_COMPONENT(LimitedTimeBulbOfferButton)
};

class LimitedTimeAdsOfferPopup : public LimitedTimeOfferPopup<LimitedTimeAdsOfferPopup, LimitedTimeAdsOffer> {
    ZERBIN_COMPONENT(LimitedTimeAdsOfferPopup)
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    // Dr Worry's own standard controller is the one on his animator.
    void PlayCharacterAnimation() override;

private:
    engine::Ref<engine::Animator> _drAnimController;
};

class LimitedTimeBulbOfferPopup : public LimitedTimeOfferPopup<LimitedTimeBulbOfferPopup, LimitedTimeBulbOffer> {
    ZERBIN_COMPONENT(LimitedTimeBulbOfferPopup)
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void PlayCharacterAnimation() override;

private:
    engine::Ref<engine::Animator> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
};
