// Level 92: balloons and a needle. Balloons dragged onto the needle pop; the answer typed on the
// number keyboard wins only when exactly three have popped and it is 6.
#include "levels/LevelSupport.h"

class Level92 : public levels::Level {
    ZERBIN_LEVEL(Level92)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level92_lily_thinking");
        OnDrop(_needle, "Object", [this](engine::GameObject& balloon) { OnBalloonOnNeedle(balloon); });
        _nKeyboard->OnSubmit.Add([this] { OnSubmit(); });
        levels::Sound("Lily - Hmm");
    }

private:
    // A balloon pops once: its burst picture fades and its new tag keeps it from counting again.
    void OnBalloonOnNeedle(engine::GameObject& balloon) {
        ++_cnt;
        engine::Transform& t = balloon.Transform();
        Replace(*t.GetChild(0), *t.GetChild(1));
        balloon.GetComponent<Dragger>()->Interactable = false;
        engine::DOFade(*t.GetChild(1)->GameObject().GetComponent<engine::SpriteRenderer>(), 0, 1)
            .SetEase(engine::Ease::Linear);
        levels::Sound("92_balloon");
        balloon.SetTag("Object2");
    }

    void OnSubmit() {
        if (_cnt == 3 && _nKeyboard->CurrentValue == 6) Win(0);
        else Res(0);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _needle);
    ZERBIN_FIELD(engine::Ref<NumberKeyboard>, _nKeyboard);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level92)
