// A monster threatens the princess and the rope only swings: given the sword, the princess
// slays the monster herself.
#include "levels/LevelSupport.h"

class Level161 : public LevelBase {
    ZERBIN_COMPONENT(Level161)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_prenses", _prenses);
        f("_monster", _monster);
        f("_prensesTE", _prensesTE);
        f("_swordPrenses", _swordPrenses);
        f("_rope", _rope);
    }

    void Start() override {
        PlaySoundConsecutively({"161- girl scream", "161- Monster"}, _cts.Token());
        _prensesTE->OnTriggerEnter2d.Add([this](engine::Collider2D& other) {
            if (!other.GameObject().CompareTag("Object")) return;
            OnSword(engine::Ref<engine::GameObject>(other.GameObject()));
        });
        _rope->onSwiped.Add([this] { SwingRope(); });
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    engine::Task<> OnSword(engine::Ref<engine::GameObject> sword) {
        over = true;
        ExtensionMethods::ReplaceWith(sword, _swordPrenses);
        levels::Sound("pick up");
        _prenses->Play("level161_attack");
        co_await engine::Delay(500);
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
        co_await engine::Delay(800);
        engine::DORotate(_rope->Transform(), {0, 0, -10}, 0.4f).SetLoops(2, engine::LoopType::Yoyo);
        levels::Sound("161- rope swoosh");
        co_await engine::Delay(800);
        _rope->Interactable = true;
    }

    engine::Ref<engine::Animator> _prenses;
    engine::Ref<engine::Animator> _monster;
    engine::Ref<TriggerEmitter> _prensesTE;
    engine::Ref<engine::GameObject> _swordPrenses;
    engine::Ref<Swiper> _rope;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level161)
