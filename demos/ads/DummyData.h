#pragma once
// In-memory stand-ins for the game data and audio that the ads demo hands to the ad facade:
// whether ad removal is bought, the minimum seconds between interstitials, and the mute state.
// Reset with every engine runtime.
#include <string>

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

struct DummyDataContainer {
    static constexpr int DEFAULT_INTERSTITIAL_SHOW_INTERVAL = 20;
    static inline bool IsAdRemovePurchased = false;
    static inline int InterstitialShowInterval = DEFAULT_INTERSTITIAL_SHOW_INTERVAL;
};

struct DummyAudioManager {
    static bool IsMuted() { return s_isMuted; }
    // Stores the state and logs "Audio state: True" or "Audio state: False".
    static void SetIsMuted(bool value);

    static inline bool s_isMuted = false;
};

void ResetDummyData();

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
