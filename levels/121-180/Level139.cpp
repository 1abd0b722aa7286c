// Level 139: Dr Worry cannot open his bottle. Tapping the table opens its drawer, and the bottle
// opener found there, dragged onto the bottle, opens it; the laser switch blows the bottle up.
#include "levels/LevelSupport.h"

// Offers one puzzle with two endings that exclude each other. `Start` wires the table, the switch
// and the bottle; opening the table only reveals, while `FireLaser` and `OpenBottle` both pass
// through `Decide` first. The one that gets through plays its timeline to `Res` or `Win`, and the
// other returns before changing anything.
class Level139 : public levels::Level {
    ZERBIN_LEVEL(Level139)
public:
    void Start() override {
        State(_drAnimController, _drRAC, "level139_drworry_struggling");
        OnTap(_table, [this] { OpenTable(); });
        OnTap(_switch, [this] { FireLaser(); });
        OnDrop(_bottle, "Object", [this](engine::GameObject&) { OpenBottle(); });
        Hmm();
    }

private:
    engine::Task<> Hmm() {
        co_await Wait(1s, GameTime);
        levels::Sound("Worry - hmm");
    }

    // Does not call `Decide`, so both endings stay open after it. The lock makes it a single step.
    void OpenTable() {
        _table->Interactable = false;
        Show(_tableOpen);
        levels::Sound("101_tikirt");
    }

    // The laser and the opener each decide the outcome; whichever comes first holds.
    engine::Task<> FireLaser() {
        if (!Decide()) co_return;
        _switch->Interactable = false;
        // The negative y scale draws the switch upside down, as thrown.
        _switch->Transform().SetLocalScale({1.3f, -1.3f, 1});
        Show(_laser);
        levels::Sound("139_laser_bomb");

        co_await Wait(500ms, RealTime);
        Hide(_laser);
        Show(_explosion);
        // Cap and bottle go in the same step that shows the explosion, so they are already gone
        // when it clears 660 ms later.
        Hide(*_cap);
        Hide(*_bottle);

        co_await Wait(660ms, RealTime);
        Hide(_explosion);
        State(_drAnimController, _drRAC, "level139_drworry_fail");
        Res(0.5f);
    }

    engine::Task<> OpenBottle() {
        if (!Decide()) co_return;
        _bottle->SetEnabled(false);
        // The opener is locked because from here on the code places and turns it.
        _opener->Interactable = false;
        engine::Transform& opener = _opener->Transform();
        const engine::Vector3 cap = _cap->Position();
        // Only x and y come from the cap; the opener keeps its own z and so its depth.
        opener.SetPosition({cap.x, cap.y, opener.Position().z});
        engine::DORotate(opener, {0, 0, 100}, 0.5f);

        // Matches the half-second turn, so the cap flies off only once the opener has finished
        // turning.
        co_await Wait(500ms, RealTime);
        // The cap lands 2 to the left and 1 above its present place, in one hop lasting a second,
        // while it turns by the tween below.
        engine::DOJump(*_cap, _cap->Position() + engine::Vector3{-2, 1, 0}, 3, 1, 1);
        engine::DORotate(*_cap, {0, 0, 180}, 1);
        Show(_bubbles);
        Hide(*_opener);
        State(_drAnimController, _drRAC, "level139_drworry_happy");
        Win(1.5f);
        levels::Sound("139_sise_acilma");
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _table);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _tableOpen);
    ZERBIN_FIELD(engine::Ref<Toucher>, _switch);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _laser);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _explosion);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bottle);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _cap);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bubbles);
    ZERBIN_FIELD(engine::Ref<Dragger>, _opener);
};

ZERBIN_REGISTER_COMPONENT(Level139)
