// Level 96: Dr Worry's robot is off. The cable plugged in charges the battery bar by bar; then
// the battery, squeezed below a height of 0.77, switches the robot on. Curtains and sink are
// side props.
#include "levels/LevelSupport.h"

class Level96 : public levels::Level {
    ZERBIN_LEVEL(Level96)
public:
    void Start() override {
        State(_drAnimController, _drRAC, "level96_drworry_idle");
        OnTap(_closedCurtains, [this](std::size_t) { Replace(_closedCurtains[0], _openCurtains); });
        OnTap(_sink, [this] { _water->SetActive(!_water->ActiveSelf()); });
        OnDrop(_plug, "Object", [this](engine::GameObject& cable) { OnPlugged(cable); });
        levels::Sound("Worry - hmm");
    }

    void Update() override {
        if (over || _batteryScaler->Sr->Size().y >= 0.77f) return;
        over = true;
        _batteryScaler->Interactable = false;
        Replace(_robotOffOn[0], _robotOffOn[1]);
        State(_drAnimController, _drRAC, "level39_drworry_happy");
        Win(1.5f);
        levels::Sound("59_robot_uyanis");
    }

private:
    // The battery fills a bar every 500 ms; only when full can it be squeezed.
    engine::Task<> OnPlugged(engine::GameObject& cable) {
        Replace(cable, _robotPlugLong);
        levels::Sound("Blip");
        co_await Wait(500ms, RealTime);
        Replace(_batteryRed, _batteryGreens[0]);
        levels::Sound("96_battery_charged");
        for (std::size_t i = 1; i < _batteryGreens.size(); ++i) {
            co_await Wait(500ms, RealTime);
            Show(_batteryGreens[i]);
        }
        _batteryScaler->Interactable = true;
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _closedCurtains, 1);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _openCurtains);
    ZERBIN_FIELD(engine::Ref<Toucher>, _sink);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _water);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _plug);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _robotPlugLong);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _batteryRed);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _batteryGreens, 1);
    ZERBIN_FIELD(engine::Ref<Scaler>, _batteryScaler);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _robotOffOn, 2);
};

ZERBIN_REGISTER_COMPONENT(Level96)
