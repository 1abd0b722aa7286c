/*
 * Fills the progress bar once when the level starts, then runs a coroutine that rewrites the timer
 * each second until time runs out or the bar is hidden. Outside the Active state, Start touches
 * none of the objects.
 */
#include "shell/Challenge30UI.h"

#include <string>

#include "engine/Registry.h"
#include "shell/Challenge30Texts.h"

ZERBIN_REGISTER_COMPONENT(Challenge30UI)

void Challenge30UI::Start() {
    Challenge30Controller::CheckState();
    if (Challenge30Controller::State() != Challenge30State::Active) return;
    if (_bg) _bg->SetActive(true);
    _remainingTime = Challenge30Controller::GetRemainingTime();
    const int count = Challenge30Controller::ChallengeLevelCount();
    const int playing = Challenge30Controller::GetFinishedLevelCount() + 1;
    if (_fillText) _fillText->SetText(std::to_string(playing) + "/" + std::to_string(count));
    // With 4 of 30 levels finished the text is 5/30 and the fill 5/30, about 0.17; a count of 0
    // would divide by zero.
    if (_fillImage && count > 0) _fillImage->SetFillAmount(static_cast<float>(playing) / static_cast<float>(count));
    StartCoroutine(Countdown());
}

engine::Routine Challenge30UI::Countdown() {
    _remainingTime = Challenge30Controller::GetRemainingTime();
    while (true) {
        // Zero still counts as running, so 00:00:00 stays up for a second before the bar goes.
        if (!_bg || !_bg->ActiveInHierarchy() || _remainingTime < Challenge30Controller::TimeSpan::zero()) {
            if (_bg) _bg->SetActive(false);
            co_return;
        }
        if (_timerText) _timerText->SetText(Challenge30Texts::FormatTimer(_remainingTime));
        co_await engine::WaitForSecondsRealtime(1);
        _remainingTime -= std::chrono::seconds(1);
    }
}

void Challenge30UI::Fields(engine::FieldVisitor& f) {
    f("_bg", _bg);
    f("_timerText", _timerText);
    f("_fillImage", _fillImage);
    f("_fillText", _fillText);
}
