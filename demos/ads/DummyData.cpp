/*
 * Sets the demo's mute flag and puts the shared static values back to their defaults, so that
 * nothing changed in one engine runtime carries over into the next.
 */
#include "demos/ads/DummyData.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

void DummyAudioManager::SetIsMuted(bool value) {
    s_isMuted = value;
    engine::Log::Info(std::string("Audio state: ") + (value ? "True" : "False"));
}

void ResetDummyData() {
    DummyDataContainer::IsAdRemovePurchased = false;
    DummyDataContainer::InterstitialShowInterval = DummyDataContainer::DEFAULT_INTERSTITIAL_SHOW_INTERVAL;
    // Assigned directly, because SetIsMuted would also write a log line.
    DummyAudioManager::s_isMuted = false;
}

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts

ZERBIN_ENGINE_SYSTEM(AdsDemoDummyData, DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts::ResetDummyData,
                     DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts::ResetDummyData)
