// Level 188: Bobba is angry. Gymmy works the handle that raises and drops the weight: with the
// weight up, the coconut goes under it, and dropping the weight cracks it; the half that lands
// in Bobba's hand wins.
#include "levels/LevelSupport.h"

// Each tap on _gymmy starts Work, which raises or drops the weight depending on _pulled and flips
// that flag when the stroke ends. PlaceCoconut swaps a dropped coconut for _coconutWeight only
// while the flag is set. The next down stroke finds that object active and starts Crack, which
// ends in the win. The winning order is therefore tap, coconut, tap.
class Level188 : public levels::Level {
    ZERBIN_LEVEL(Level188)
public:
    void Start() override {
        _bubbaAnimController->PlayAnim("level157_bobba_angry");
        _gymmyAnimController->PlayAnim("level188_gimmy_idle");
        levels::Sound("bobba_whirr");
        OnTap(_gymmy, [this] { Work(); });
        OnDrop(_te, "Object", [this](engine::GameObject& coconut) { PlaceCoconut(coconut); });
    }

private:
    void PlaceCoconut(engine::GameObject& coconut) {
        // A coconut dropped too early is left as it is; _pulled turns true only after the up
        // stroke's 500 ms.
        if (_pulled) Replace(coconut, _coconutWeight);
    }

    engine::Task<> Work() {
        // Taps stay locked for the whole stroke, 500 ms up or 150 + 350 ms down, to match the 0.5
        // s tweens; overlapping relative moves would make the parts drift.
        _gymmy->Interactable = false;
        _gymmyAnimController->EnableAnimator();
        if (!_pulled) {
            _gymmyAnimController->PlayAnim("level188_gimmy_pulls");
            Slide(-0.1f, 0.6f, 0.4f);
            levels::Sound("188_weightslide");
            co_await Wait(500ms, RealTime);
        } else {
            _gymmyAnimController->PlayAnim("level188_gimmy_pushed");
            Slide(0.1f, -0.6f, 0.3f);
            levels::Sound("188_weightdrop");
            co_await Wait(150ms, RealTime);
            // Not awaited, so the stroke finishes its last 350 ms while Crack runs on.
            if (_coconutWeight->ActiveSelf()) Crack();
            co_await Wait(350ms, RealTime);
        }
        _pulled = !_pulled;
        _gymmy->Interactable = true;
        _gymmyAnimController->DisableAnimator();
        _gymmyAnimController->PlayAnim("level188_gimmy_idle");
    }

    // The handle, the weight and the rope move together over half a second.
    void Slide(float handleY, float weightY, float ropeScaleY) {
        // The moves are offsets that cancel over two strokes (0.6 - 0.6 for the weight); the rope
        // scale is an absolute target.
        engine::DOMoveY(*_handle, handleY, 0.5f).SetRelative().SetEase(engine::Ease::Linear);
        engine::DOMoveY(*_weight, weightY, 0.5f).SetRelative().SetEase(engine::Ease::Linear);
        engine::DOScale(*_rope, {1, ropeScaleY, 0}, 0.5f).SetEase(engine::Ease::Linear);
    }

    engine::Task<> Crack() {
        Replace(_coconutWeight, _coconutBroken2);
        Show(_coconutBroken1);
        engine::DOJump(_coconutBroken1->Transform(), _coconutBrokenBubba->Position(), 1, 1, 1);
        levels::Sound("188_crack");
        // As long as the jump, so the flying half is swapped for the one in the hand when it
        // lands.
        co_await Wait(1s, GameTime);
        Replace(_coconutBroken1, _coconutBrokenBubba->GameObject());
        _bubbaAnimController->PlayAnim("level157_bobba_mouth_drooling");
        Win(1.5f);
        levels::Sound("Bobba laugh 1");
    }

    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(engine::Ref<GymmyAnimController>, _gymmyAnimController);
    ZERBIN_FIELD(engine::Ref<Toucher>, _gymmy);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _handle);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _rope);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _weight);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _te);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _coconutWeight);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _coconutBroken1);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _coconutBroken2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _coconutBrokenBubba);
    bool _pulled = false;
};

ZERBIN_REGISTER_COMPONENT(Level188)
