// Level 23: the snake must give venom. Dragged to the bowl, it bites; two drops run down onto
// the floor, and the container brought to the puddle collects the venom.
#include "levels/LevelSupport.h"

class Level23 : public levels::Level {
    ZERBIN_LEVEL(Level23)
public:
    void Start() override {
        levels::Sound("23 Snake hissling");
        State(_drWorryAnimController, _drlevel23RAC, "level23_idle");
        OnDrop(_snakeBowl, "Player", [this](engine::GameObject&) { Drip(); });
        OnDrop(_venomOnFloor, "Object", [this](engine::GameObject& container) { Collect(container); });
    }

private:
    // Once: the snake bites the bowl and two drops fall to the puddle's place.
    engine::Task<> Drip() {
        if (bloodDone) co_return;
        bloodDone = true;
        Show(_snakeMouth);
        levels::Sound("23 Snake hissling");
        co_await Wait(500ms, RealTime);
        FallDrop(0);
        co_await Wait(500ms, RealTime);
        FallDrop(1);
        co_await Wait(500ms, RealTime);
        Hide(_venomDrops[0]);
        levels::Sound("23- su damlama");
        co_await Wait(500ms, RealTime);
        Hide(_venomDrops[1]);
        Show(_venomOnFloor);
    }

    void FallDrop(std::size_t i) {
        engine::Transform& drop = _venomDrops[i]->Transform();
        Show(drop);
        engine::DOScale(drop, 1, 1).SetEase(engine::Ease::Linear);
        engine::DOMove(drop, _venomOnFloor->Transform().Position(), 1).SetEase(engine::Ease::InSine);
        levels::Sound("23- su damlama");
    }

    engine::Task<> Collect(engine::GameObject& container) {
        if (!Decide()) co_return;
        engine::Transform& t = container.Transform();
        engine::DOJump(t, t.Position(), 0.1f, 1, 0.5f);
        levels::Sound("23-Belirme");
        co_await Wait(500ms, RealTime);
        t.GetChild(0)->GameObject().SetActive(true);
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drlevel23RAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _snakeBowl);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _snakeMouth);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _venomDrops, 2);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _venomOnFloor);
    bool bloodDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level23)
