#pragma once
// The challenge's button on the main menu: a new offer, the countdown of the running
// challenge, or the reward to claim; each press opens the matching popup under the menu's
// canvas. When the countdown runs out while the menu is open, the failure popup opens. The three
// buttons are tap targets whose press events (content) call the Pressed methods below; a press
// acts only on the button that is shown.
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "shell/Challenge30Controller.h"

class Challenge30Button : public engine::Component {
    ZERBIN_COMPONENT(Challenge30Button)
public:
    void Init();
    void DeactivateAllButtons();
    void NewButtonPressed();
    void CountdownButtonPressed();
    void ClaimButtonPressed();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    void ShowButton(const engine::Ref<engine::GameObject>& button);
    void Pressed(const engine::Ref<engine::GameObject>& button, const std::string& popup);
    engine::GameObject* CreatePopup(const std::string& popup);
    void Attach();
    engine::Routine Countdown();

    engine::Ref<engine::GameObject> _newButton;
    engine::Ref<engine::GameObject> _countdownButton;
    engine::Ref<engine::GameObject> _claimButton;
    engine::Ref<engine::TextLabel> _timerText;
    engine::Ref<engine::Transform> _uiCanvas;
    std::string _challenge30StartPopup;
    std::string _challenge30SuccessPopup;
    std::string _challenge30FailPopup;

    Challenge30Controller::TimeSpan _remainingTime{0};
    int _countdownRun = 0;  // a newer countdown ends the older one
    bool _started = false;
};
