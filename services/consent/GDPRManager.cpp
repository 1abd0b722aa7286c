#include "services/consent/GDPRManager.h"

#include <chrono>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "platform/SettingsStore.h"
#include "services/consent/ConsentRules.h"
#include "services/consent/GdprScript.h"

ZERBIN_REGISTER_COMPONENT(GDPRManager)

bool GDPRManager::IsCleared() { return platform::SettingsStore::Current().GetInt(CONTROL_KEY, 0) != 0; }

// Saved at once: a player who accepted or was cleared is never asked again, even when the game
// is ended before anything else is saved.
void GDPRManager::MarkCleared() {
    auto& store = platform::SettingsStore::Current();
    store.SetInt(CONTROL_KEY, 1);
    store.Save();
}

void GDPRManager::Fields(engine::FieldVisitor& f) {
    f("GdprCanvas", GdprCanvas);
    f("GdprPopupBG", GdprPopupBG);
}

void GDPRManager::Awake() { engine::DontDestroyOnLoad(&GameObject()); }

void GDPRManager::Start() { CheckAsync(); }

void GDPRManager::OnDestroy() {
    // A lookup still running ends within its timeout; its answer is dropped.
    if (_lookup.valid()) _lookup.wait();
}

engine::Task<> GDPRManager::CheckAsync() {
    co_await engine::Delay(CHECK_DELAY_MS);
    if (IsCleared()) co_return;
    CountryInfo where;
    if (CountryLookup::NeedsRequest()) {
        // The request runs off the main thread; frames go on while it waits.
        _lookup = std::async(std::launch::async, [] { return CountryLookup::LookUp(); });
        while (_lookup.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await engine::Yield();
        where = _lookup.get();
    } else {
        where = CountryLookup::LookUp();
    }
    if (ConsentRules::NeedsConsent(where)) {
        if (!where.known) engine::Log::Warning("The player's country is not known; asking for consent");
        engine::Log::Info("i am in ip block");
        if (GdprCanvas) GdprCanvas->SetIpCountryCode(ConsentRules::UsStateCode(where));
        if (GdprPopupBG) GdprPopupBG->SetActive(true);
    } else {
        engine::Log::Info("i am out ip block");
        MarkCleared();
    }
}
