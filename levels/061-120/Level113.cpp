// Level 113: Jenny takes a penalty. The goal pinched wider than 1.4 times its size before the
// shot lets the ball in; otherwise the keeper saves it.
#include "levels/LevelSupport.h"

class Level113 : public levels::Level {
    ZERBIN_LEVEL(Level113)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level90_jenny_idle");
        OnTap(_button, [this] { Shot(); });
    }

    // The goal snaps to 1.5 once pinched past 1.4 and is pinched no further.
    void Update() override {
        engine::Transform& goal = _kale->Transform();
        if (goal.LocalScale().x > 1.4f) {
            _kale->Interactable = false;
            goal.SetLocalScale({1.5f, 1.5f, 0});
            _kaleDone = true;
        }
        if (!_swipePlayed && goal.LocalScale().x > 1.05f) {
            _swipePlayed = true;
            levels::Sound("113_swipe");
        }
    }

private:
    engine::Task<> Shot() {
        // One shot only: the button takes no second press while the first one is on its way.
        _button->Interactable = false;
        const auto length = StateLength(_jennyAnimController, _jennyRAC, "level90_jenny_shot", 300);
        levels::Sound("113_jen_efor");
        co_await Wait(length, RealTime);
        const bool scored = _kaleDone;
        engine::DOJump(*_ball, (scored ? _ballPos1 : _ballPos)->Position(), 1.5f, 1, 1.25f).SetEase(engine::Ease::Linear);
        engine::DOScale(*_ball, 0.6f, 1.25f).SetEase(engine::Ease::Linear);
        levels::Sound("113_top");
        co_await Wait(250ms, RealTime);
        State(_jennyAnimController, _jennyRAC, "level90_jenny_idle");
        co_await Wait(800ms, RealTime);
        if (!scored) {
            Replace(_keepers[0], _keepers[1]);
            State(_jennyAnimController, _jennyRAC, "level64_jenny_sad");
            Res(1);
            levels::Sound("113_kaleci_efor");
            co_return;
        }
        Replace(_keepers[0], _keepers[2]);
        const auto happy = StateLength(_jennyAnimController, _jennyRAC, "level63_jenny_happy", 50);
        levels::Sound("113_kaleci_ziplama");
        co_await Wait(happy, RealTime);
        _jennyAnimController->DisableAnimator();
        Win(1);
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ball);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ballPos);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ballPos1);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _keepers, 3);
    ZERBIN_FIELD(engine::Ref<Pincher>, _kale);
    bool _kaleDone = false;
    bool _swipePlayed = false;
};

ZERBIN_REGISTER_COMPONENT(Level113)
