/*
 * Supplies the ad facade with callbacks instead of fixed values, so changes to saved state or
 * remote settings take effect at the next call. Start launches a delayed chain that sets up ads
 * first and purchases second.
 */
#include "services/startup/TavioLibsInitializer.h"

#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/audio/SoundManager.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "state/PlayerPrefsManager.h"
#include "store/IAPManager.h"

ZERBIN_REGISTER_COMPONENT(TavioLibsInitializer)

using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

TavioLibsInitializer::TavioLibsInitializer()
    : _adsAllowed([] { return !PlayerPrefsManager::IsAdsRemoved(); }),
      _interstitialAllowed([] {
          // The comparison is strict: with a first level of 5, level 5 shows no interstitial and
          // level 6 does.
          return !PlayerPrefsManager::IsAdsRemoved() &&
                 FirebaseRemoteConfigController::GetFirstInterstitialLevel() < PlayerPrefsManager::CurrentLevel();
      }),
      _interstitialInterval([] { return FirebaseRemoteConfigController::GetInterstitialCapInSeconds(); }),
      _muteMusic([](bool mute) {
          // Unmuting depends on the player's music setting, so the end of an ad does not turn on
          // music the player switched off.
          if (mute) engine::SoundManager::MuteAllPlaylists();
          else if (PlayerPrefsManager::MusicOn()) engine::SoundManager::UnmuteAllPlaylists();
      }) {}

void TavioLibsInitializer::Awake() {
    engine::DontDestroyOnLoad(&GameObject());
    // Registered with this as owner, so that OnDestroy can remove the handler.
    PlayerPrefsManager::AdsRemovedEvent.Add([] { AdManager::DestroyBanner(); }, this);
}

void TavioLibsInitializer::OnDestroy() { PlayerPrefsManager::AdsRemovedEvent.RemoveOwner(this); }

void TavioLibsInitializer::Start() { InitializeAsync(); }

// An exception in a step ends the chain; the engine logs it (the task is not awaited).
engine::Task<> TavioLibsInitializer::InitializeAsync() {
    co_await engine::Delay(300);
    InitAdManager();
    co_await IAPManager::InitAsync(&TavioLibsInitializer::RegularUpdateWalletAsync);
}

void TavioLibsInitializer::InitAdManager() {
    // The same rule fills three parameters, so ad removal switches all three off together.
    AdManager::Init(AdManager::BannerPosition::BottomCenter, _adsAllowed, _adsAllowed, _adsAllowed,
                    _interstitialAllowed, _interstitialInterval, _muteMusic);
}

engine::Task<bool> TavioLibsInitializer::RegularUpdateWalletAsync(std::shared_ptr<IAPCatalogItemInfo>,
                                                                  const platform::Product&) {
    co_return true;
}
