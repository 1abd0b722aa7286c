// Level 64: Jenny is ready to jump across a gap. A tap on the jump button as it is makes a short
// jump into the gap (fail); widened until its scale x exceeds 1.9, it makes a long jump (win).
#include "levels/LevelSupport.h"

class Level64 : public levels::Level {
    ZERBIN_LEVEL(Level64)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level64_jenny_getting_ready_for_jump");
        OnTap(_button, [this] {
            startScale = _button->Transform().LocalScale();
            levels::Sound("44_do\u0308nme sesi");
        });
        _button->onRelease.Add([this] { OnRelease(); });
    }

    // The button widens only: its height stays 1 while it is held.
    void Update() override {
        if (!_button->isPressing()) return;
        HoldHeight();
    }

private:
    void HoldHeight() {
        engine::Transform& t = _button->Transform();
        const engine::Vector3 s = t.LocalScale();
        t.SetLocalScale({s.x, 1, s.z});
    }

    // A press that changed the button's scale (a widening) is no tap.
    void OnRelease() {
        const engine::Vector3 d = _button->Transform().LocalScale() - startScale;
        if (!(d.SqrMagnitude() < 9.9999994e-11f)) return;
        _button->Interactable = false;
        HoldHeight();
        if (_button->Transform().LocalScale().x > 1.9f)
            LongJump();
        else
            ShortJump();
    }

    engine::Task<> LongJump() {
        engine::Transform& jenny = _jennyAnimController->Transform();
        const int len = _jennyAnimController->PlayAndGetLength(_jennyRAC, "level64_jenny_long_jump", 1, 0);
        levels::Sound("64_jump");
        const float d = static_cast<float>(len) / 1000.0f;
        engine::DOLocalJump(jenny, _longJumpPos->LocalPosition(), 1.5f, 1, std::max(0.0f, d - 0.2f))
            .SetEase(engine::Ease::Linear)
            .SetDelay(0.2f);
        engine::DOMoveX(*_platform, -4, d).SetRelative().SetEase(engine::Ease::Linear).SetDelay(0.2f);
        co_await Wait(levels::Ms(len), RealTime);
        levels::Sound("62_jenny_yes");
        co_await Wait(StateLength(_jennyAnimController, _jennyRAC, "level63_jenny_happy"), RealTime);
        _jennyAnimController->DisableAnimator();
        Win(1.5f);
    }

    engine::Task<> ShortJump() {
        engine::Transform& jenny = _jennyAnimController->Transform();
        const int len = _jennyAnimController->PlayAndGetLength(_jennyRAC, "level64_jenny_short_jump", 1, 0);
        levels::Sound("64_jump");
        engine::DOLocalJump(jenny, _shortJumpPos->LocalPosition(), 1, 1, static_cast<float>(len) / 1000.0f)
            .SetEase(engine::Ease::InSine);
        co_await Wait(levels::Ms(levels::LengthLess(len, 20)), RealTime);
        _jennyAnimController->PlayAndGetLength(_jennyRAC, "level64_jenny_sad", 1, 0);
        Res(1);
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _shortJumpPos);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _longJumpPos);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _platform);
    engine::Vector3 startScale;
};

ZERBIN_REGISTER_COMPONENT(Level64)
