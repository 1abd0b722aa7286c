#pragma once
// The three popups of the 30-level challenge, made from templates under the main menu's
// canvas: the offer (which turns into the progress view once accepted), the failure and the
// success. Each shows Lily in an animation of its own and is active from its creation until
// its Close.
#include <memory>

#include "characters/anim/LilyAnimController.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/Challenge30Controller.h"

template <class Derived>
class Challenge30Popup : public engine::Component {
public:
    static bool IsActive() { return s_isActive; }
    static void ResetStatics() { s_isActive = false; }

    void Awake() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void PlayLily(const char* state);
    // Clears IsActive and destroys the popup.
    void Dismiss();

    engine::Ref<engine::Canvas> _canvasBG;
    engine::Ref<engine::Canvas> _canvasPopup;
    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;

    static inline bool s_isActive = false;
};

// Slider value and maximum as "value/max" (finished levels of the challenge).
void ShowChallengeProgress(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::TextLabel>& text);

class Challenge30Start : public Challenge30Popup<Challenge30Start> {
    ZERBIN_COMPONENT(Challenge30Start)
public:
    void ShowProgress();
    void ButtonAccept();
    void ButtonLevel();
    void ButtonNoThanks() { Close(); }
    // Turns the offer down unless the challenge is running, then destroys the popup.
    void Close();

    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Routine Countdown();

    engine::Ref<engine::TextLabel> _titleButtons;
    engine::Ref<engine::TextLabel> _textButtons;
    engine::Ref<engine::TextLabel> _titleSlider;
    engine::Ref<engine::TextLabel> _textSlider;
    engine::Ref<engine::GameObject> _buttons;
    engine::Ref<engine::GameObject> _sliderAndTimer;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::TextLabel> _sliderText;
    engine::Ref<engine::TextLabel> _timerText;
    engine::Ref<engine::TextLabel> _levelButtonText;

    Challenge30Controller::TimeSpan _remainingTime{0};
    int _levelButtonNo = 1;
    bool _counting = false;
};

class Challenge30Fail : public Challenge30Popup<Challenge30Fail> {
    ZERBIN_COMPONENT(Challenge30Fail)
public:
    void ButtonContinue();
    void Close() { Dismiss(); }

    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::TextLabel> _text;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::TextLabel> _sliderText;
    int _levelButtonNo = 1;
};

class Challenge30Success : public Challenge30Popup<Challenge30Success> {
    ZERBIN_COMPONENT(Challenge30Success)
public:
    static constexpr int REWARD = 75;

    void ButtonClaim();
    // Closes at once; a rewarded ad that pays gives twice the reward.
    void ButtonDoubleIt();
    void Close() { Dismiss(); }

    void Start() override;
    void Methods(engine::MethodVisitor& m) override;

private:
    const int _reward = REWARD;
};
