// A monster threatens the princess and the rope only swings: given the sword, the princess
// slays the monster herself.
#include "levels/LevelSupport.h"

class Level161 : public levels::Level {
    ZERBIN_LEVEL(Level161)
public:
    void Start() override {
        PlaySoundConsecutively({"161- girl scream", "161- Monster"}, _cts.Token());
        OnDrop(_prensesTE, "Object", [this](engine::GameObject& sword) { OnSword(&sword); });
        _rope->onSwiped.Add([this] { SwingRope(); });
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    engine::Task<> OnSword(engine::Ref<engine::GameObject> sword) {
        over = true;
        Replace(sword, _swordPrenses);
        levels::Sound("pick up");
        _prenses->Play("level161_attack");
        co_await Wait(500ms, RealTime);
        _monster->Play("level161_monster_dies");
        levels::Sound("43- sword");
        levels::Sound("28 - crash");
        Win(1.5f);
    }

    // The rope swings both ways and decides nothing; it takes no swipe while it swings.
    engine::Task<> SwingRope() {
        _rope->Interactable = false;
        engine::DORotate(_rope->Transform(), {0, 0, 10}, 0.4f).SetLoops(2, engine::LoopType::Yoyo);
        levels::Sound("161- rope swoosh");
        co_await Wait(800ms, RealTime);
        engine::DORotate(_rope->Transform(), {0, 0, -10}, 0.4f).SetLoops(2, engine::LoopType::Yoyo);
        levels::Sound("161- rope swoosh");
        co_await Wait(800ms, RealTime);
        _rope->Interactable = true;
    }

    ZERBIN_FIELD(engine::Ref<engine::Animator>, _prenses);
    ZERBIN_FIELD(engine::Ref<engine::Animator>, _monster);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _prensesTE);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _swordPrenses);
    ZERBIN_FIELD(engine::Ref<Swiper>, _rope);
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level161)
