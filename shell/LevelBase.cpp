/*
 * Runs the timed steps that follow a level's win or fail. Win and Res both pass BeginOutcome
 * first, then chain private steps, each scheduling the next with WaitAndDo on the level. The win
 * chain starts loading the success scene early and lets it activate only at the end, when the
 * interstitial is answered. The latest overlay and its level are kept in static state, so
 * DisableImage can work without an instance.
 */
#include "shell/LevelBase.h"

#include <cstdio>
#include <exception>
#include <functional>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/audio/SoundManager.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "shell/LevelBaseSoundTimelines.h"
#include "shell/LevelOutcome.h"
#include "shell/SceneTransitionManager.h"
#include "state/PlayerPrefsManager.h"

namespace {

constexpr const char* SUCCESS_TEMPLATE = "Success";
constexpr const char* FAIL_TEMPLATE = "Fail";
constexpr const char* SUCCESS_SOUND = "gen-tick";
constexpr const char* FAIL_SOUND = "gen-wrong";

constexpr float AD_BREAK_DELAY = 1.0f;        // from the overlay to the ad-break decision
constexpr float INTERSTITIAL_DELAY = 0.5f;    // from the decision to the interstitial
constexpr float AD_BREAK_SCREEN_TIME = 2.0f;  // the same while the ad-break screen shows
constexpr float RELOAD_DELAY = 1.5f;          // from the fail overlay to the reload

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
    // The flag is not cleared again in this class, so a level needs a new instance for another
    // outcome.
    if (_outcomeStarted) {
        engine::Log::Warning(std::string(method) + "() --> the level's outcome has already started; ignored");
        return false;
    }
    // Set before the event is raised: a listener that calls Win or Res in response is then refused
    // instead of starting a second sequence.
    _outcomeStarted = true;
    const engine::Scene* scene = HasObject() ? GameObject().GetScene() : nullptr;
    const std::string sceneName = scene ? scene->Name() : engine::SceneManager::ActiveSceneName();
    LevelOutcomeEvents::Started().Invoke(win ? LevelOutcome::Win : LevelOutcome::Fail, sceneName);
    return true;
}

void LevelBase::Win(float waitTime) {
    if (!BeginOutcome("Win", true)) return;
    // The load is requested before the waits, so it can progress behind them. Win(2) shows the
    // overlay at 2 s and decides on the ad break at 3 s; the interstitial is due at 3.5 s, or at 5
    // s with the ad-break screen.
    _successSceneLoad = SceneTransitionManager::LoadSuccessSceneAsync();
    ExtensionMethods::WaitAndDo(this, waitTime, [this] { ShowSuccessOverlay(); });
}

void LevelBase::ShowSuccessOverlay() {
    if (engine::GameObject* image = engine::InstantiateTemplate(SUCCESS_TEMPLATE)) {
        _image = image;
        _imageCreated = true;
        // Recorded together with the image, because DisableImage trusts the image only while this
        // level exists.
        _imageLevel = this;
    }
    if (engine::SoundManager::Exists()) engine::SoundManager::PlaySound(SUCCESS_SOUND);
    // An exception here must not escape: the wait below would not be scheduled, and the chain that
    // releases the success scene would stop.
    try {
        PlayerPrefsManager::RemoveSkipLevelEntry(PlayerPrefsManager::CurrentLevel());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Win() --> the skip mark could not be removed: ") + e.what());
    }
    ExtensionMethods::WaitAndDo(this, AD_BREAK_DELAY, [this] { RunAdBreak(); });
}

void LevelBase::RunAdBreak() {
    float delay = INTERSTITIAL_DELAY;
    AdBreakRequest request;
    // Listeners write their answer into `request` by reference; if none does, showScreen stays
    // false and the shorter delay holds.
    LevelOutcomeEvents::AdBreakDue().Invoke(request);
    if (request.showScreen) {
        ShowAdBreakScreen.Invoke();
        DisableImage();
        delay = AD_BREAK_SCREEN_TIME;
    }
    ExtensionMethods::WaitAndDo(this, delay, [this] { ShowInterstitial(); });
}

void LevelBase::ShowInterstitial() {
    // The answer may come after the level is gone; it only needs the pending load.
    std::function<void()> done = [load = _successSceneLoad] {
        if (load) load->allowSceneActivation = true;
    };
    // Without a listener nobody would call `done`, and the success scene would keep waiting for
    // its activation.
    if (LevelOutcomeEvents::InterstitialDue().Empty()) done();
    else LevelOutcomeEvents::InterstitialDue().Invoke(done);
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
    // Clearing the flag lets later calls return at the first test until another win creates an
    // overlay.
    if (!_imageLevel) {  // its level is gone
        _imageCreated = false;
        return;
    }
    if (engine::GameObject* image = _image.Get()) image->SetActive(false);
}

void LevelBase::PlaySoundLoop(const std::string& clip, int loopCount) {
    // Also ends the repetition: a count of 3 continues as 2, 1 and 0, so the call after the third
    // wait plays nothing.
    if (loopCount == 0) return;
    const float length = engine::SoundManager::GetVariationLength(clip, clip + "1");
    engine::SoundManager::PlaySound(clip);
    // Negative counts stay as they are: they repeat for as long as the level lives.
    const int next = loopCount < 0 ? loopCount : loopCount - 1;
    // `clip` is captured by copy, since the caller's string may be gone when the wait ends.
    ExtensionMethods::WaitAndDo(this, length, [this, clip, next] { PlaySoundLoop(clip, next); });
}

engine::Task<> LevelBase::PlaySoundLoopAsync(const std::string& clip, engine::CancellationToken token,
                                             int loopCount) {
    // Loop takes the name by value, so the coroutine holds its own copy and does not depend on the
    // caller's string.
    return LevelBaseSoundTimelines::Loop(clip, std::move(token), loopCount);
}

void LevelBase::PlaySoundConsecutively(const std::vector<std::string>& clips, engine::CancellationToken token) {
    LevelBaseSoundTimelines::Consecutively(clips, std::move(token));
}
