// Level 87: Lily bowls when tapped, but some pins stay standing. Shaking the phone knocks the
// rest down; Lily is happy and Jenny angry.
#include "levels/LevelSupport.h"

class Level87 : public levels::Level {
    ZERBIN_LEVEL(Level87)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level87_lily_getting_ready");
        State(_jennyAnimController, _jennyRAC, "level87_jenny_idle");
        OnTap(_lily, [this] { Bowl(); });
        _shakeDetector->onShake.Add([this] { OnShake(); });
    }

private:
    // The bowl runs once and to its end, even when a shake has already won.
    engine::Task<> Bowl() {
        _lily->Interactable = false;
        State(_lilyAnimController, _lilyRAC, "level87_lily_bowling");
        co_await Wait(700ms, RealTime);
        _lilyAnimController->DisableAnimator();
        _ball->SetParent(_lily->Transform().Parent(), true);
        engine::DOJump(*_ball, _ballPositions[0]->Position(), 1, 1, 0.5f).SetEase(engine::Ease::Linear);
        levels::Sound("86_bowling_topu_yuvarlanirken");
        co_await Wait(500ms, RealTime);
        engine::DOMove(*_ball, _ballPositions[1]->Position(), 1).SetEase(engine::Ease::Linear);
        engine::DORotate(*_ball, {0, 0, -180}, 1, engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
        co_await Wait(900ms, RealTime);
        Replace(_pins[0], _pins[1]);
        levels::Sound("87_lobut");
    }

    // The detector reports every frame of a shake; the first report decides.
    engine::Task<> OnShake() {
        if (!Decide()) co_return;
        Replace(_pins[1], _pins[2]);
        levels::Sound("87_lobut");
        co_await Wait(500ms, RealTime);
        _lilyAnimController->EnableAnimator();
        State(_lilyAnimController, _lilyRAC, "level87_lily_happy");
        State(_jennyAnimController, _jennyRAC, "level87_jenny_angry");
        Win(1.5f);
        levels::Sound("Lily - bilmis gulus AHA!");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _lily);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ball);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _ballPositions, 2);
    ZERBIN_FIELD(engine::Ref<ShakeDetector>, _shakeDetector);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _pins, 3);
};

ZERBIN_REGISTER_COMPONENT(Level87)
