// Level 131: three angry Martians face RirerEro. The flag washed white in the water and given
// to RirerEro makes peace; splitting the watermelon does nothing for the outcome.
#include "levels/LevelSupport.h"

class Level131 : public levels::Level {
    ZERBIN_LEVEL(Level131)
public:
    void Start() override {
        _astroAnimController->PlayIdle();
        _martion1->PlayAnim("level131_martian_angry1");
        _martion2->PlayAnim("level131_martian_angry2");
        _martion3->PlayAnim("level131_martian_angry3");
        OnDrop(_watermelon, "Object", [this](engine::GameObject& blade) { Split(blade); });
        OnDrop(_water, "Object2", [this](engine::GameObject& flag) { Wash(flag); });
        OnDrop(_rirerEro, "Object2", [this](engine::GameObject& flag) { Give(flag); });
        levels::Sound("131_uzaylilar");
    }

private:
    void Split(engine::GameObject& blade) {
        Replace(_watermelon, _watermelonSlices);
        if (Dragger* d = blade.GetComponent<Dragger>()) d->ResetPosition();
        levels::Sound("131_karpuz_catlama");
    }

    void Wash(engine::GameObject& flag) {
        if (auto* renderer = flag.GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
        Show(_whiteFlag);
        levels::Sound("85_fuel");
    }

    // Only the washed flag counts: its white cloth is shown (its own flag, whatever its parents).
    void Give(engine::GameObject& flag) {
        if (!_whiteFlag->ActiveSelf()) return;
        Hide(flag);
        _astroAnimController->PlayAnim("level131_rirerero_flag");
        _martion1->PlayAnim("level131_martian_happy");
        _martion2->PlayAnim("level131_martian_happy");
        _martion3->PlayAnim("level131_martian_happy");
        Win(1.5f);
        levels::Sound("131_uzaylilar_mutlu");
    }

    ZERBIN_FIELD(engine::Ref<RirerEroAnimController>, _astroAnimController);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martion1);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martion2);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martion3);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _watermelon);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _watermelonSlices);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _water);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _whiteFlag);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _rirerEro);
};

ZERBIN_REGISTER_COMPONENT(Level131)
