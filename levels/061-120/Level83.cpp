// Level 83: a machine with three slots. Two parts fit the first two; the third fits only once
// the sign x beside its slot has been turned into y. All three filled, the machine shines.
#include "levels/LevelSupport.h"

class Level83 : public levels::Level {
    ZERBIN_LEVEL(Level83)
public:
    void Start() override {
        OnDrop(_trig1, "Object", [this](engine::GameObject& part) {
            _trig1->SetEnabled(false);
            Fit(part, *_trig1, *_srZ);
            done1 = true;
            Filled();
        });
        OnDrop(_trig2, "Object", [this](engine::GameObject& part) {
            _trig2->SetEnabled(false);
            Fit(part, *_trig2, *_srY);
            done2 = true;
            Filled();
        });
        // The third slot stays listening; it takes its part only while the sign shows y.
        OnDrop(_trig3, "Object2", [this](engine::GameObject& part) {
            if (!_xy[1]->ActiveInHierarchy()) return;
            Fit(part, *_trig3, *_srX);
            done3 = true;
            Filled();
        });
        OnDrop(_x, "Player", [this](engine::GameObject&) { Replace(_xy[0], _xy[1]); });
    }

private:
    // A part locks into its slot and the slot's lamp lights.
    void Fit(engine::GameObject& part, TriggerEmitter& slot, engine::SpriteRenderer& lamp) {
        part.GetComponent<Dragger>()->Interactable = false;
        part.Transform().SetPosition(slot.Transform().Position());
        lamp.SetSprite(_green);
    }

    void Filled() {
        CheckSuccess();
        levels::Sound("Blip");
    }

    engine::Task<> CheckSuccess() {
        if (!(done1 && done2 && done3)) co_return;
        co_await Wait(200ms, RealTime);
        Show(_shine);
        levels::Sound("83_makine");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _trig1);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _trig2);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _trig3);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _x);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _xy, 2);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _shine);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _srX);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _srY);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _srZ);
    ZERBIN_FIELD(std::shared_ptr<engine::Sprite>, _green);
    bool done1 = false;
    bool done2 = false;
    bool done3 = false;
};

ZERBIN_REGISTER_COMPONENT(Level83)
