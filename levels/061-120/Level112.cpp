// Level 112: Lily holds a steak and must get past the dogs. The stick, tapped, can be picked up;
// touching Lily with it knocks the steak away, and then she passes the dogs safely.
#include "levels/LevelSupport.h"

// Lily's trigger sorts what she touches by tag: one tag knocks the steak away, the other means she
// has reached the dogs. The two handlers are linked by the steak object's active flag, which picks
// between failing and winning. A bark loop runs beside them until the level is over.
class Level112 : public levels::Level {
    ZERBIN_LEVEL(Level112)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level112_lily_scared");
        OnTap(_stick, [this] { Replace(_stick, _stickDragger); });
        _lily->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { LilyTouched(other.GameObject()); });
        PlayDogBark();
    }

private:
    engine::Task<> PlayDogBark() {
        co_await Wait(2s, GameTime);
        // The flag is read after each wait, so once it is set the loop ends at its next wake-up
        // without another bark.
        while (!over) {
            levels::Sound("112_dog_bark");
            co_await Wait(3s, GameTime);
        }
    }

    void LilyTouched(engine::GameObject& other) {
        if (other.CompareTag("Object")) {
            KnockSteak();
        } else if (other.CompareTag("Object2")) {
            ReachDogs();
        }
    }

    void KnockSteak() {
        // ReachDogs reads this hidden state to choose the win, so the steak has to stay hidden
        // from here on.
        Hide(_lilySteak);
        Hide(_stickDragger);
        State(_lilyAnimController, _lilyRAC, "level112_lily_happy");
        engine::DOMoveY(_lily->Transform(), 0.35f, 0.5f).SetRelative();
        Replace(_dogs[0], _dogs[1]);
        levels::Sound("jump_pop");
    }

    void ReachDogs() {
        // A later contact with the dogs is turned away here, so a win and a fail cannot both
        // start.
        if (!Decide()) return;
        _lily->GameObject().GetComponent<Dragger>()->Interactable = false;
        // Index 0 of _dogBark and _dogMouthPiece belongs to the caught ending, index 1 to the win.
        if (_lilySteak->ActiveSelf()) {
            Replace(_dogBark[0], _dogMouthPiece[0]);
            State(_lilyAnimController, _lilyRAC, "level112_lily_arm_caught");
            Res(0.5f);
            levels::Sound("112_isirma");
        } else {
            Replace(_dogBark[1], _dogMouthPiece[1]);
            Win(0.5f);
            levels::Sound("152- eat donut");
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _stick);
    ZERBIN_FIELD(engine::Ref<Dragger>, _stickDragger);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lily);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lilySteak);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _dogBark, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _dogMouthPiece, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _dogs, 2);
};

ZERBIN_REGISTER_COMPONENT(Level112)
