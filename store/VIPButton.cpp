/*
 * Decides in Start what the main menu opens by itself: the weekly gift for a VIP player, otherwise
 * the daily VIP offer. The gift's last time is kept through PlayerPrefsManager, the offer's last
 * day as text in the settings store. Both popups come from Create, which the button press also
 * uses, and a subscription made while the menu is enabled hides the button through the event.
 */
#include "store/VIPButton.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/WallClock.h"
#include "state/PlayerPrefsManager.h"
#include "store/StoreTime.h"

ZERBIN_REGISTER_COMPONENT(VIPButton)

void VIPButton::OnEnable() { PlayerPrefsManager::VIPSubscribedEvent.Add([this] { DisableVIPButton(); }, this); }

void VIPButton::OnDisable() { PlayerPrefsManager::VIPSubscribedEvent.RemoveOwner(this); }

// `field` serves only the error text, to tell which template name is empty.
engine::GameObject* VIPButton::Create(const std::string& name, const char* field) {
    if (name.empty()) {
        engine::Log::Error(std::string("VIPButton: ") + field + " is not set");
        return nullptr;
    }
    engine::GameObject* popup = engine::InstantiateTemplate(name, _UICanvasTransform.Get());
    if (popup) popup->SetActive(true);
    return popup;
}

engine::GameObject* VIPButton::ButtonVIP() { return Create(_VIPPopupPrefab, "_VIPPopupPrefab"); }

void VIPButton::DisableVIPButton() { GameObject().SetActive(false); }

void VIPButton::Start() {
    if (PlayerPrefsManager::IsVIP()) {
        // The gift popup is made under _UICanvasTransform and not under this button, whose object
        // is hidden next.
        CheckWeeklyGift();
        DisableVIPButton();
        return;
    }
    CheckDailyOffer();
}

// Due when never given, unreadable, or at least seven days old. A stamp in the future (the
// clock was set back) is moved to now without a gift, so the next one comes a week later.
void VIPButton::CheckWeeklyGift() {
    const platform::WallClock::TimePoint now = platform::WallClock::Now();
    PlayerPrefsManager::DateTime last{};
    const bool known = PlayerPrefsManager::TryGetVIPWeeklyGiftLastTime(last);
    // Without this, a stamp 30 days ahead would hold the gift back for 37 days.
    if (known && last > now) {
        PlayerPrefsManager::SetVIPWeeklyGiftLastTime(now);
        return;
    }
    // At exactly seven days the gift is due.
    if (known && now - last < StoreTime::Duration(StoreTime::WEEKLY_GIFT_INTERVAL)) return;
    Create(_VIPWeeklyGiftPopupPrefab, "_VIPWeeklyGiftPopupPrefab");
    PlayerPrefsManager::SetVIPWeeklyGiftLastTime(now);
}

void VIPButton::CheckDailyOffer() {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    if (!store.HasKey(KEY_LASTVIPOFFERDAY)) {
        // The sentinel is a day long past, so once the play count reaches 2 the date test below
        // lets the offer open.
        if (PlayerPrefsManager::PlayCount() == 1) {
            store.SetString(KEY_LASTVIPOFFERDAY, StoreTime::VIP_OFFER_DAY_SENTINEL);
            store.Save();
            return;
        }
        OpenDailyOffer();
        return;
    }
    std::string text = store.GetString(KEY_LASTVIPOFFERDAY, "");
    if (text.empty()) text = StoreTime::VIP_OFFER_DAY_SENTINEL;
    const std::optional<StoreTime::TimePoint> day = StoreTime::ParseVipOfferDay(text);
    if (!day) {
        engine::Log::Warning("VIPButton: unreadable " + std::string(KEY_LASTVIPOFFERDAY) + " \"" + text + "\"");
        return;
    }
    // Stops a further menu visit while the count is still 1, when the stored sentinel alone would
    // let the offer through.
    if (PlayerPrefsManager::PlayCount() < 2) return;
    // The stored day is a local midnight, not the time of opening: an offer shown on Monday at
    // 15:00 may open again from Tuesday 00:00.
    if (platform::WallClock::Now() - *day < std::chrono::hours(24)) return;
    OpenDailyOffer();
}

void VIPButton::OpenDailyOffer() {
    ButtonVIP();
    platform::SettingsStore& store = platform::SettingsStore::Current();
    // Only the automatic offer stamps the day; a press of the button goes straight to ButtonVIP
    // and leaves it unchanged.
    store.SetString(KEY_LASTVIPOFFERDAY, StoreTime::FormatVipOfferDay(platform::WallClock::Now()));
    store.Save();
}

void VIPButton::Fields(engine::FieldVisitor& f) {
    f("_UICanvasTransform", _UICanvasTransform);
    f("_VIPPopupPrefab", _VIPPopupPrefab);
    f("_VIPWeeklyGiftPopupPrefab", _VIPWeeklyGiftPopupPrefab);
}

void VIPButton::Methods(engine::MethodVisitor& m) {
    m("ButtonVIP", [this] { ButtonVIP(); });
    m("DisableVIPButton", [this] { DisableVIPButton(); });
}
