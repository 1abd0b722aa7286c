/*
 * Runs the offer, failure and success popups on a shared base that tracks whether each kind is
 * open and plays its Lily animation. The offer popup has two views: Start picks one from the
 * challenge state, and accepting switches from the buttons to progress and timer. The failure
 * popup settles the state as soon as it starts, while the success popup does so when the reward is
 * paid. The lasting state is kept by Challenge30Controller; the popups read it and report the
 * player's choices.
 */
#include "shell/Challenge30Popups.h"

#include <string>

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "localization/LocalizationManagerExtensions.h"
#include "services/ads/AdManager.h"
#include "shell/Challenge30Texts.h"
#include "shell/LevelCaption.h"
#include "shell/SceneTransitionManager.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(Challenge30Start)
ZERBIN_REGISTER_COMPONENT(Challenge30Fail)
ZERBIN_REGISTER_COMPONENT(Challenge30Success)
ZERBIN_ENGINE_SYSTEM(Challenge30Start, Challenge30Start::ResetStatics, Challenge30Start::ResetStatics)
ZERBIN_ENGINE_SYSTEM(Challenge30Fail, Challenge30Fail::ResetStatics, Challenge30Fail::ResetStatics)
ZERBIN_ENGINE_SYSTEM(Challenge30Success, Challenge30Success::ResetStatics, Challenge30Success::ResetStatics)

using DoredUvuraz::LocalizationSystem::Core::LocalizationManagerExtensions;
using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

namespace {
// Both parameters are filled in before Localize is called. The duration is passed only for the
// texts that ask for it, and a label that is not set is skipped.
void LocalizeWithCounts(const engine::Ref<engine::TextLabel>& label, const char* key, bool withDuration) {
    if (!label) return;
    auto text = LocalizationManagerExtensions::SetLocalizationKey(label, key);
    text.SetParameter("level_cnt", std::to_string(Challenge30Controller::ChallengeLevelCount()));
    if (withDuration) text.SetParameter("duration", Challenge30Texts::DurationHours());
    text.Localize();
}
}  // namespace

template <class Derived>
void Challenge30Popup<Derived>::Awake() {
    // Each Derived has its own copy of this static, so an open offer does not make the failure
    // popup count as active.
    s_isActive = true;
    if (_canvasBG) _canvasBG->SetSortingLayerName("Front1");
    if (_canvasPopup) _canvasPopup->SetSortingLayerName("Front2");
}

template <class Derived>
void Challenge30Popup<Derived>::PlayLily(const char* state) {
    if (_lilyAnimController) _lilyAnimController->PlayStandardAnim(_lilyRAC, state, 1);
}

template <class Derived>
void Challenge30Popup<Derived>::Dismiss() {
    s_isActive = false;
    engine::Destroy(GameObject());
}

template <class Derived>
void Challenge30Popup<Derived>::Fields(engine::FieldVisitor& f) {
    f("_canvasBG", _canvasBG);
    f("_canvasPopup", _canvasPopup);
    f("_lilyAnimController", _lilyAnimController);
    f("_lilyRAC", _lilyRAC);
}

// The base's members are defined in this source file, so other files can link to them only through
// these instantiations. They have to follow the definitions, and a further popup type needs a line
// of its own.
template class Challenge30Popup<Challenge30Start>;
template class Challenge30Popup<Challenge30Fail>;
template class Challenge30Popup<Challenge30Success>;

void ShowChallengeProgress(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::TextLabel>& text) {
    const int max = Challenge30Controller::ChallengeLevelCount();
    const int value = Challenge30Controller::GetFinishedLevelCount();
    int shown = value;
    if (slider) {
        slider->SetWholeNumbers(true);
        // The maximum is set before the value, so that the value is measured against the current
        // challenge and not an earlier maximum.
        slider->SetMaxValue(static_cast<float>(max));
        slider->SetValueWithoutNotify(static_cast<float>(value));
        // Read back from the slider so that text and bar agree, whatever the slider makes of the
        // value. Without a slider the plain count is used: 12 of 30 gives "12/30".
        shown = static_cast<int>(slider->Value());
    }
    if (text) text->SetText(std::to_string(shown) + "/" + std::to_string(max));
}

// ---- offer and progress ---------------------------------------------------------------------

void Challenge30Start::Start() {
    PlayLily("lily_30day_challenge");
    // The menu opens this same popup from the new offer and from the countdown, so the state
    // decides which view appears.
    if (Challenge30Controller::State() == Challenge30State::Active) {
        ShowProgress();
        return;
    }
    if (_sliderAndTimer && _buttons) ExtensionMethods::ReplaceWith(_sliderAndTimer, _buttons);
    LocalizeWithCounts(_titleButtons, "_CHALLENGE_30_START_TITLE", false);
    LocalizeWithCounts(_textButtons, "_CHALLENGE_30_START_TEXT", true);
}

void Challenge30Start::ShowProgress() {
    // The swap must come before the countdown starts, because Countdown closes the popup when it
    // finds this view hidden.
    if (_buttons && _sliderAndTimer) ExtensionMethods::ReplaceWith(_buttons, _sliderAndTimer);
    ShowChallengeProgress(_slider, _sliderText);
    _levelButtonNo = Challenge30Texts::LevelButtonNo();
    if (_levelButtonText) WriteLevelCaption(_levelButtonText, _levelButtonNo);
    LocalizeWithCounts(_titleSlider, "_CHALLENGE_30_START_TITLE", false);
    LocalizeWithCounts(_textSlider, "_CHALLENGE_30_START_TEXT", true);
    // Accepting from the progress view again does not start a second countdown.
    if (!_counting) StartCoroutine(Countdown());
}

engine::Routine Challenge30Start::Countdown() {
    _counting = true;
    _remainingTime = Challenge30Controller::GetRemainingTime();
    while (true) {
        // Hiding the progress view ends the popup just as the end of the time does. Zero is still
        // shown: 2,000 ms gives three timer texts before -1,000 closes it.
        if (!_sliderAndTimer || !_sliderAndTimer->ActiveInHierarchy() ||
            _remainingTime < Challenge30Controller::TimeSpan::zero()) {
            Close();
            co_return;
        }
        if (_timerText) _timerText->SetText(Challenge30Texts::FormatTimer(_remainingTime));
        co_await engine::WaitForSecondsRealtime(1);
        _remainingTime -= std::chrono::seconds(1);
    }
}

void Challenge30Start::ButtonAccept() {
    // Must come first: ShowProgress reads the start level and start time that this call stores,
    // and would otherwise show the values of an earlier challenge.
    Challenge30Controller::AcceptChallenge();
    ShowProgress();
}

// The number is set by ShowProgress; until then it is 1.
void Challenge30Start::ButtonLevel() { SceneTransitionManager::LoadLevel(_levelButtonNo); }

void Challenge30Start::Close() {
    s_isActive = false;
    // The "no thanks" button ends here too, so leaving the offer in any state but Active counts as
    // a refusal and can start the cooldown. After accepting, closing leaves the challenge running.
    if (Challenge30Controller::State() != Challenge30State::Active) Challenge30Controller::RejectChallenge();
    engine::Destroy(GameObject());
}

void Challenge30Start::Fields(engine::FieldVisitor& f) {
    // Inside this class the bare name means its own base, Challenge30Popup<Challenge30Start>.
    // Without the call the canvases and Lily's references would not be visited.
    Challenge30Popup::Fields(f);
    f("_titleButtons", _titleButtons);
    f("_textButtons", _textButtons);
    f("_titleSlider", _titleSlider);
    f("_textSlider", _textSlider);
    f("_buttons", _buttons);
    f("_sliderAndTimer", _sliderAndTimer);
    f("_slider", _slider);
    f("_sliderText", _sliderText);
    f("_timerText", _timerText);
    f("_levelButtonText", _levelButtonText);
}

void Challenge30Start::Methods(engine::MethodVisitor& m) {
    m("ButtonAccept", [this] { ButtonAccept(); });
    m("ButtonLevel", [this] { ButtonLevel(); });
    m("ButtonNoThanks", [this] { ButtonNoThanks(); });
    m("Close", [this] { Close(); });
}

// ---- failure --------------------------------------------------------------------------------

void Challenge30Fail::Start() {
    PlayLily("lily_30day_challenge_sad");
    _levelButtonNo = Challenge30Texts::LevelButtonNo();
    LocalizeWithCounts(_text, "_CHALLENGE_30_FAIL_TEXT", true);
    ShowChallengeProgress(_slider, _sliderText);
    // Done on opening and not on closing, so the challenge is ready again whichever button the
    // player uses. It does not look at the old state, which can still be Active when the menu's
    // countdown opens this popup.
    Challenge30Controller::SetReadyAfterFail();
}

void Challenge30Fail::ButtonContinue() { SceneTransitionManager::LoadLevel(_levelButtonNo); }

void Challenge30Fail::Fields(engine::FieldVisitor& f) {
    Challenge30Popup::Fields(f);
    f("_text", _text);
    f("_slider", _slider);
    f("_sliderText", _sliderText);
}

void Challenge30Fail::Methods(engine::MethodVisitor& m) {
    m("ButtonContinue", [this] { ButtonContinue(); });
    m("Close", [this] { Close(); });
}

// ---- success --------------------------------------------------------------------------------

void Challenge30Success::Start() { PlayLily("lily_30day_happy"); }

void Challenge30Success::ButtonClaim() {
    PlayerPrefsManager::AddCoin(_reward);
    // Also raises ChallengeRewarded, on which the menu hides its challenge buttons.
    Challenge30Controller::SetRewardClaimed();
    Close();
}

void Challenge30Success::ButtonDoubleIt() {
    // Copied out of the popup, since Close below destroys it and the ad's result may arrive later.
    // The callback therefore captures this number, 150 for a reward of 75, and not the popup.
    const int doubled = _reward * 2;
    AdManager::ShowRewardedAd([doubled](AdManager::RewardedAdResult result) {
        // Without a paid ad no coins are added and the state stays as it was, so the reward can
        // still be claimed from the menu.
        if (result != AdManager::RewardedAdResult::Rewarded) return;
        PlayerPrefsManager::AddCoin(doubled);
        Challenge30Controller::SetRewardClaimed();
    });
    Close();
}

void Challenge30Success::Methods(engine::MethodVisitor& m) {
    m("ButtonClaim", [this] { ButtonClaim(); });
    m("ButtonDoubleIt", [this] { ButtonDoubleIt(); });
    m("Close", [this] { Close(); });
}
