// Level 82: Lily holds her cup, but the clock does not show coffee time. The clock's digits 0
// and 8, each dropped onto the other, swap places; then it is coffee time and Lily drinks.
#include "levels/LevelSupport.h"

class Level82 : public levels::Level {
    ZERBIN_LEVEL(Level82)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level82_lily_holding_coffee");
        OnDrop(_digit0, "Object2", [this](engine::GameObject& digit) { OnDigit(*_digit0, digit); });
        OnDrop(_digit8, "Object", [this](engine::GameObject& digit) { OnDigit(*_digit8, digit); });
    }

private:
    // The entering digit takes the place of `target`, which slides on x to the entering digit's
    // home. The digits touch each other, so one drop usually runs this for both.
    void OnDigit(TriggerEmitter& target, engine::GameObject& digit) {
        target.SetEnabled(false);
        Dragger* dragger = digit.GetComponent<Dragger>();
        dragger->Interactable = false;
        digit.Transform().SetPosition(target.Transform().Position());
        ++_cnt;
        engine::DOMoveX(target.Transform(), dragger->StartPos.x, 1);
        if (!over && _cnt == 2) CoffeeTime();
    }

    engine::Task<> CoffeeTime() {
        over = true;
        co_await Wait(1000ms, RealTime);
        const auto drinking = StateLength(_lilyAnimController, _lilyRAC, "level82_lily_drinking");
        Replace(_coffees[0], _coffees[1]);
        levels::Sound("82_drink_coffee");
        co_await Wait(drinking, RealTime);
        State(_lilyAnimController, _lilyRAC, "level82_lily_happy");
        Replace(_coffees[1], _coffees[0]);
        Hide(_coffeeSteam);
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _digit0);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _digit8);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _coffees, 2);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _coffeeSteam);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level82)
