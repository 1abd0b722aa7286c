/*
 * Shows at most one of three buttons, chosen from the challenge state. Init hides all three, has
 * the controller update the state, then shows the one that fits; it runs at start, on later
 * enables and when a challenge is accepted. In the active state it also starts a coroutine that
 * writes the timer each second and opens the failure popup when the time is used up.
 */
#include "shell/Challenge30Button.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "shell/Challenge30Texts.h"

ZERBIN_REGISTER_COMPONENT(Challenge30Button)

void Challenge30Button::Start() {
    // Until this is set OnEnable returns at once, so an enable that comes before Start does not
    // run the setup twice.
    _started = true;
    Init();
    Attach();
}

void Challenge30Button::Attach() {
    // Removing first makes a repeated call harmless: each event holds one handler of this
    // component, not one more per call.
    Challenge30Controller::ChallengeStarted.RemoveOwner(this);
    Challenge30Controller::ChallengeRewarded.RemoveOwner(this);
    Challenge30Controller::ChallengeStarted.Add([this] { Init(); }, this);
    Challenge30Controller::ChallengeRewarded.Add([this] { DeactivateAllButtons(); }, this);
}

// Shown again after the home was hidden (the wardrobe tab): the state and countdown are read anew.
void Challenge30Button::OnEnable() {
    if (!_started) return;
    Init();
    Attach();
}

// The events are static and outlive this component, while their handlers capture it, so they must
// go when it is disabled.
void Challenge30Button::OnDisable() {
    Challenge30Controller::ChallengeStarted.RemoveOwner(this);
    Challenge30Controller::ChallengeRewarded.RemoveOwner(this);
}

// Hiding the countdown button also stops a running Countdown, which tests that button after each
// wait.
void Challenge30Button::DeactivateAllButtons() {
    for (const auto* b : {&_newButton, &_countdownButton, &_claimButton})
        if (*b) (*b)->SetActive(false);
}

void Challenge30Button::Init() {
    DeactivateAllButtons();
    // Must come before State is read: a challenge whose time ran out or whose levels are done
    // would otherwise still show the countdown.
    Challenge30Controller::CheckState();
    switch (Challenge30Controller::State()) {
    case Challenge30State::RewardEarned:
        ShowButton(_claimButton);
        break;
    case Challenge30State::Active:
        ShowButton(_countdownButton);
        _remainingTime = Challenge30Controller::GetRemainingTime();
        StartCoroutine(Countdown());
        break;
    case Challenge30State::Ready:
        ShowButton(_newButton);
        break;
    // The remaining states, such as a refused or failed challenge, show no button.
    default:
        break;
    }
}

void Challenge30Button::ShowButton(const engine::Ref<engine::GameObject>& button) {
    if (button) button->SetActive(true);
}

// The claim button opens the success popup, the other two the offer (which opens on its
// progress view while the challenge runs).
void Challenge30Button::NewButtonPressed() { Pressed(_newButton, _challenge30StartPopup); }
void Challenge30Button::CountdownButtonPressed() { Pressed(_countdownButton, _challenge30StartPopup); }
void Challenge30Button::ClaimButtonPressed() { Pressed(_claimButton, _challenge30SuccessPopup); }

void Challenge30Button::Pressed(const engine::Ref<engine::GameObject>& button, const std::string& popup) {
    if (button && button->ActiveInHierarchy()) CreatePopup(popup);
}

engine::GameObject* Challenge30Button::CreatePopup(const std::string& popup) {
    if (popup.empty()) {
        engine::Log::Error("Challenge30Button: a popup template is not set");
        return nullptr;
    }
    engine::GameObject* created = engine::InstantiateTemplate(popup, _uiCanvas.Get());
    if (created) created->SetActive(true);
    return created;
}

engine::Routine Challenge30Button::Countdown() {
    // Init can run again while an older countdown is still waiting. The older one then wakes with
    // a number that no longer matches and leaves the loop.
    const int run = ++_countdownRun;
    _remainingTime = Challenge30Controller::GetRemainingTime();
    while (run == _countdownRun) {
        // A hidden button (a claim, another state) has not run out: the countdown just ends.
        if (!_countdownButton || !_countdownButton->ActiveSelf()) co_return;
        // Zero itself is still shown. From 1,500 ms the label gets 1,500 and 500, and at -500 the
        // popup opens.
        if (_remainingTime < Challenge30Controller::TimeSpan::zero()) {
            DeactivateAllButtons();
            CreatePopup(_challenge30FailPopup);
            co_return;
        }
        if (_timerText) _timerText->SetText(Challenge30Texts::FormatTimer(_remainingTime));
        co_await engine::WaitForSecondsRealtime(1);
        // Counted down here and not read again, because GetRemainingTime gives the largest span,
        // never a negative one, once the time is over; the test for the end would not be met.
        _remainingTime -= std::chrono::seconds(1);
    }
}

void Challenge30Button::Fields(engine::FieldVisitor& f) {
    f("_newButton", _newButton);
    f("_countdownButton", _countdownButton);
    f("_claimButton", _claimButton);
    f("_timerText", _timerText);
    f("_uiCanvas", _uiCanvas);
    f("_challenge30StartPopup", _challenge30StartPopup);
    f("_challenge30SuccessPopup", _challenge30SuccessPopup);
    f("_challenge30FailPopup", _challenge30FailPopup);
}

void Challenge30Button::Methods(engine::MethodVisitor& m) {
    m("Init", [this] { Init(); });
    m("DeactivateAllButtons", [this] { DeactivateAllButtons(); });
    m("NewButtonPressed", [this] { NewButtonPressed(); });
    m("CountdownButtonPressed", [this] { CountdownButtonPressed(); });
    m("ClaimButtonPressed", [this] { ClaimButtonPressed(); });
}
