// Level 62: the basketball hoop is too high, so a tap on Jenny only makes her jump. Holding the
// screw lowers the hoop; after more than 3 s of holding in all it locks, and Jenny dunks.
#include "levels/LevelSupport.h"

// Update turns holding time into movement of the hoop, and the screw's Interactable flag doubles
// as the state of the level. While it is set, a tap on Jenny plays a jump; once Update has cleared
// it, the same tap starts the dunk, which runs through its clips to the win.
class Level62 : public levels::Level {
    ZERBIN_LEVEL(Level62)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level62_jenny_holding_ball");
        OnTap(_jenny, [this] { OnJenny(); });
        OnTap(_screw, [] { levels::Sound("62_long_slide"); });
    }

    // The hoop comes down while the screw is held; holding time adds up over presses.
    void Update() override {
        // After the lock this guard also freezes the hoop, so further holding moves nothing.
        if (!_screw->Interactable || !_screw->isPressing()) return;
        const float dt = engine::Time::deltaTime;
        elapsedTime += dt;
        const engine::Vector2 size = _direk->Size();
        // _direk loses height at the same 0.25 units per second at which _pota drops, so the two
        // stay together; 3 s of holding takes about 0.75 off both. Scaling by the frame time keeps
        // the speed independent of the frame rate.
        _direk->SetSize({size.x, size.y - 0.25f * dt});
        engine::Vector3 p = _pota->Position();
        p.y -= 0.25f * dt;
        _pota->SetPosition(p);
        if (elapsedTime > 3) _screw->Interactable = false;
    }

private:
    void OnJenny() {
        if (_screw->Interactable)
            Jump();
        else
            Dunk();
    }

    engine::Task<> Jump() {
        // Taps are off until the jump has landed, because the landing point is read from her
        // current position and must not be taken in mid-air.
        _jenny->Interactable = false;
        engine::Transform& t = _jenny->Transform();
        engine::DOJump(t, t.Position(), 0.8f, 1, 0.8f);
        levels::Sound("33_girl-jump");
        co_await Wait(800ms, RealTime);
        _jenny->Interactable = true;
    }

    engine::Task<> Dunk() {
        // Dunk does not turn this back on, so the sequence and its win run once.
        _jenny->Interactable = false;
        const int len = _jennyAnimController->PlayAndGetLength(_jennyRAC, "level62_jenny_dunk", 1, 0);
        co_await Wait(levels::Ms(levels::LengthLess(len, 500)), RealTime);
        Replace(_balls[0], _balls[1]);
        engine::DOMove(_balls[1]->Transform(), _ballLastPos->Position(), 1).SetEase(engine::Ease::InSine);
        levels::Sound("62_basket");
        // The ball's flight takes 1 s, so Jenny is swapped for her second figure about halfway
        // through it.
        co_await Wait(500ms, RealTime);
        _jennyAnimController->DisableAnimator();
        Replace(_jennyAnimController, _jennyAnimController2);
        levels::Sound("62_jenny_yes");
        co_await Wait(StateLength(_jennyAnimController2, _jennyRAC, "level62_jenny_happy"), RealTime);
        _jennyAnimController2->DisableAnimator();
        Win(1.5f);
    }

    using ObjectRefs = std::vector<engine::Ref<engine::GameObject>>;
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController2);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _screw);
    ZERBIN_FIELD(engine::Ref<Toucher>, _jenny);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _direk);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _pota);
    ZERBIN_FIELD(ObjectRefs, _balls, 2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ballLastPos);
    float elapsedTime = 0;
};

ZERBIN_REGISTER_COMPONENT(Level62)
