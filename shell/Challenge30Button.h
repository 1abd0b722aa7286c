#pragma once
// The challenge's button on the main menu: a new offer, the countdown of the running
// challenge, or the reward to claim; each press opens the matching popup under the menu's
// canvas. When the countdown runs out while the menu is open, the failure popup opens.
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "shell/Challenge30Controller.h"
#include "toolkit/Toucher.h"

class Challenge30Button : public engine::Component {
    ZERBIN_COMPONENT(Challenge30Button)
public:
    void Init();
    void DeactivateAllButtons();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    // Shows `button` and makes its press open `popup` (one handler per button, however often
    // Init runs).
    void ShowButton(const engine::Ref<Toucher>& button, const std::string& popup);
    engine::GameObject* CreatePopup(const std::string& popup);
    void Attach();
    engine::Routine Countdown();

    engine::Ref<Toucher> _newButton;
    engine::Ref<Toucher> _countdownButton;
    engine::Ref<Toucher> _claimButton;
    engine::Ref<engine::TextLabel> _timerText;
    engine::Ref<engine::Transform> _uiCanvas;
    std::string _challenge30StartPopup;
    std::string _challenge30SuccessPopup;
    std::string _challenge30FailPopup;

    Challenge30Controller::TimeSpan _remainingTime{0};
    int _countdownRun = 0;  // a newer countdown ends the older one
    bool _started = false;
};
