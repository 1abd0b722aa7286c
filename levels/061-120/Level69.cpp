// Level 69: Dr Worry waits for a butterfly. Five leaves fed to the caterpillar turn it into a
// cocoon; then three nights must pass: the sun dragged down brings night and the moon up, the
// moon dragged down brings the day back. At the third dawn the butterfly comes out.
#include "levels/LevelSupport.h"

class Level69 : public levels::Level {
    ZERBIN_LEVEL(Level69)
public:
    void Start() override {
        _sunSp = _sun->Transform().Position();
        _sunTE->SetEnabled(false);
        State(_drAnimController, _drRAC, "level59_drworry_sad");
        OnDrop(_caterpillar, "Object", [this](engine::GameObject& leaf) { Eat(leaf); });
        OnDrop(_sunTE, "Player", [this](engine::GameObject&) { Dusk(); });
        OnDrop(_sunTE, "Object2", [this](engine::GameObject&) { Dawn(); });
    }

private:
    void Eat(engine::GameObject& leaf) {
        Hide(leaf);
        engine::Transform& t = _caterpillar->Transform();
        const engine::Vector3 s = t.LocalScale();
        t.SetLocalScale({s.x + 0.1f, s.y + 0.1f, s.z});
        levels::Sound("69_tirtil_yeme");
        if (cnt++ != 4) return;
        Replace(_caterpillar, _cocoon);
        levels::Sound("69_kozaya_do\u0094n\u0081\u009fme");
        _sun->Interactable = true;
        _sunTE->SetEnabled(true);
    }

    // The sun has gone down: night, and the moon rises where the sun stood.
    void Dusk() {
        _sun->Interactable = false;
        engine::DOMoveY(_moon->Transform(), _sunSp.y, 1)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { _moon->Interactable = true; });
        Show(_nightOverlay);
    }

    // The moon has gone down: day again, and the cocoon grows inside.
    void Dawn() {
        _moon->Interactable = false;
        engine::DOMoveY(_sun->Transform(), _sunSp.y, 1)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { _sun->Interactable = true; });
        Hide(_nightOverlay);
        ++day;
        const float s = 0.3f * static_cast<float>(day);
        _cocoonInside->SetLocalScale({s, s, 0});
        if (day == 3) {
            Show(_butterfly);
            levels::Sound("38_poof");
            State(_drAnimController, _drRAC, "level59_drworry_happy");
            WinOnce(1.5f);
        }
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _caterpillar);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _cocoon);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _cocoonInside);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _butterfly);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _sunTE);
    ZERBIN_FIELD(engine::Ref<Dragger>, _sun);
    ZERBIN_FIELD(engine::Ref<Dragger>, _moon);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _nightOverlay);
    int cnt = 0;
    int day = 0;
    engine::Vector3 _sunSp;
};

ZERBIN_REGISTER_COMPONENT(Level69)
