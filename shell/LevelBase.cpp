#include "shell/LevelBase.h"

#include <cstdio>
#include <exception>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/audio/SoundManager.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "platform/SettingsStore.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseEventController.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "shell/LevelBaseSoundTimelines.h"
#include "shell/LevelOutcome.h"
#include "state/PlayerPrefsManager.h"
#include "shell/SceneTransitionManager.h"

using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

namespace {

constexpr const char* SUCCESS_TEMPLATE = "Success";
constexpr const char* FAIL_TEMPLATE = "Fail";
constexpr const char* SUCCESS_SOUND = "gen-tick";
constexpr const char* FAIL_SOUND = "gen-wrong";
constexpr const char* COMPLETE_LEVEL_EVENT = "c_complete_level";
constexpr const char* AD_BREAK_SHOWED_KEY = "ad_break_showed";

constexpr float AD_BREAK_DELAY = 1.0f;        // from the overlay to the ad-break decision
constexpr float INTERSTITIAL_DELAY = 0.5f;    // from the decision to the interstitial
constexpr float AD_BREAK_SCREEN_TIME = 2.0f;  // the same while the ad-break screen shows
constexpr float RELOAD_DELAY = 1.5f;          // from the fail overlay to the reload

// Remote values of the ad-break rule: never, before the installation's first interstitial
// only, before every interstitial.
constexpr int AD_BREAK_ONCE = 1;
constexpr int AD_BREAK_ALWAYS = 2;

// At least three digits, zeros after any sign (7 -> "007").

}  // namespace

// The overlay bookkeeping and the ad-break listeners belong to one run.
struct LevelBaseReset {
    static void Reset() {
        LevelBase::_image = nullptr;
        LevelBase::_imageCreated = false;
        LevelBase::_imageLevel = nullptr;
        LevelBase::ShowAdBreakScreen.Clear();
    }
};
ZERBIN_ENGINE_SYSTEM(LevelBase, LevelBaseReset::Reset, LevelBaseReset::Reset)

bool LevelBase::BeginOutcome(const char* method, bool win) {
    if (_outcomeStarted) {
        engine::Log::Warning(std::string(method) + "() --> the level's outcome has already started; ignored");
        return false;
    }
    _outcomeStarted = true;
    const engine::Scene* scene = HasObject() ? GameObject().GetScene() : nullptr;
    const std::string sceneName = scene ? scene->Name() : engine::SceneManager::ActiveSceneName();
    LevelOutcomeEvents::Started().Invoke(win ? LevelOutcome::Win : LevelOutcome::Fail, sceneName);
    return true;
}

void LevelBase::Win(float waitTime) {
    if (!BeginOutcome("Win", true)) return;
    _successSceneLoad = SceneTransitionManager::LoadSuccessSceneAsync();
    ExtensionMethods::WaitAndDo(this, waitTime, [this] { ShowSuccessOverlay(); });
    FirebaseEventController::SendFirebaseEvent(
        COMPLETE_LEVEL_EVENT, {{"level", FirebaseEventController::D3(PlayerPrefsManager::CurrentLevel())},
                               {"total_bulb", FirebaseEventController::D3(PlayerPrefsManager::CoinCount())},
                               {"total_gem", FirebaseEventController::D3(PlayerPrefsManager::GemCount())}});
}

void LevelBase::ShowSuccessOverlay() {
    if (engine::GameObject* image = engine::InstantiateTemplate(SUCCESS_TEMPLATE)) {
        _image = image;
        _imageCreated = true;
        _imageLevel = this;
    }
    if (engine::SoundManager::Exists()) engine::SoundManager::PlaySound(SUCCESS_SOUND);
    try {
        PlayerPrefsManager::RemoveSkipLevelEntry(PlayerPrefsManager::CurrentLevel());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Win() --> the skip mark could not be removed: ") + e.what());
    }
    ExtensionMethods::WaitAndDo(this, AD_BREAK_DELAY, [this] { RunAdBreak(); });
}

void LevelBase::RunAdBreak() {
    float delay = INTERSTITIAL_DELAY;
    if (AdManager::ReadyToShowInterstitial()) {
        const int show = FirebaseRemoteConfigController::GetAdBreakScreenShow();
        platform::SettingsStore& store = platform::SettingsStore::Current();
        if (show == AD_BREAK_ALWAYS || (show == AD_BREAK_ONCE && store.GetInt(AD_BREAK_SHOWED_KEY, 0) == 0)) {
            store.SetInt(AD_BREAK_SHOWED_KEY, 1);
            ShowAdBreakScreen.Invoke();
            DisableImage();
            delay = AD_BREAK_SCREEN_TIME;
        }
    }
    ExtensionMethods::WaitAndDo(this, delay, [this] { ShowInterstitial(); });
}

void LevelBase::ShowInterstitial() {
    // The answer may come after the level is gone; it only needs the pending load.
    AdManager::ShowInterstitial([load = _successSceneLoad](bool) {
        if (load) load->allowSceneActivation = true;
    });
}

void LevelBase::Res(float waitTime) {
    if (!BeginOutcome("Res", false)) return;
    ExtensionMethods::WaitAndDo(this, waitTime, [this] { ShowFailOverlay(); });
}

void LevelBase::ShowFailOverlay() {
    engine::InstantiateTemplate(FAIL_TEMPLATE);
    if (engine::SoundManager::Exists()) engine::SoundManager::PlaySound(FAIL_SOUND);
    ExtensionMethods::WaitAndDo(this, RELOAD_DELAY, [] { SceneTransitionManager::ReloadCurrentScene(); });
}

void LevelBase::DisableImage() {
    if (!_imageCreated) return;
    if (!_imageLevel) {  // its level is gone
        _imageCreated = false;
        return;
    }
    if (engine::GameObject* image = _image.Get()) image->SetActive(false);
}

void LevelBase::PlaySoundLoop(const std::string& clip, int loopCount) {
    if (loopCount == 0) return;
    const float length = engine::SoundManager::GetVariationLength(clip, clip + "1");
    engine::SoundManager::PlaySound(clip);
    // Negative counts stay as they are: they repeat for as long as the level lives.
    const int next = loopCount < 0 ? loopCount : loopCount - 1;
    ExtensionMethods::WaitAndDo(this, length, [this, clip, next] { PlaySoundLoop(clip, next); });
}

engine::Task<> LevelBase::PlaySoundLoopAsync(const std::string& clip, engine::CancellationToken token,
                                             int loopCount) {
    return LevelBaseSoundTimelines::Loop(clip, std::move(token), loopCount);
}

void LevelBase::PlaySoundConsecutively(const std::vector<std::string>& clips, engine::CancellationToken token) {
    LevelBaseSoundTimelines::Consecutively(clips, std::move(token));
}
