// Level 47: Larry brushes his hair in front of the mirror. The hair clipper taken to him cuts
// his hair off, to Lily's delight.
#include "levels/LevelSupport.h"

// Start poses Lily, Larry and his mirror image, then leaves Cut to run when the clipper arrives on
// Larry. Cut is a coroutine that strings tweens, sounds and real-time waits together and ends in
// the win. Larry and his reflection are two animators fed from one controller, so a state set on
// one has to be set on the other too.
class Level47 : public levels::Level {
    ZERBIN_LEVEL(Level47)
public:
    void Start() override {
        levels::Sound("Lily - sinirli");
        State(_lilyAnimController, _lilyRAC, "level47_lily_angry");
        State(_larryAnimController, _larryRAC, "level47_lary_brushing_hair");
        State(_larryAnimControllerMirror, _larryRAC, "level47_lary_brushing_hair");
        OnDrop(_larry, "Object", [this](engine::GameObject&) { Cut(); });
    }

private:
    // The clipper is switched off for good on arrival, so the cut runs once.
    engine::Task<> Cut() {
        // The test and the clearing both come before the first co_await, so a second arrival while
        // hair is still falling finds the flag false and leaves.
        if (!_machine->Interactable) co_return;
        _machine->Interactable = false;
        // The target is an offset: from (1, 2, 0) the clipper glides to (0.7, 2.25, 0). Nothing
        // awaits the move, so the hair falls meanwhile.
        engine::DOMove(_machine->Transform(), {-0.3f, 0.25f, 0}, 1).SetRelative();
        levels::Sound("47_sac kesme");
        for (const engine::Ref<engine::Transform>& piece : _hairPieces) {
            Show(piece);
            // A fall takes 1.2 s but the next piece starts after 200 ms, so falls overlap: three
            // pieces start at 0, 200 and 400 ms, and the loop ends at 600 ms with all of them
            // still in the air.
            engine::DOMoveY(*piece, _hairPiecesPos->Position().y, 1.2f).SetEase(engine::Ease::InSine);
            co_await Wait(200ms, RealTime);
        }
        _machine->ResetPosition();
        State(_larryAnimController, _larryRAC, "level47_lary_shocked");
        State(_larryAnimControllerMirror, _larryRAC, "level47_lary_shocked");
        levels::Sound("47_boy ha");
        co_await Wait(500ms, RealTime);
        State(_lilyAnimController, _lilyRAC, "level47_lily_happy");
        levels::Sound("Lily - mutlu gulme");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<LarryAnimController>, _larryAnimController);
    ZERBIN_FIELD(engine::Ref<LarryAnimController>, _larryAnimControllerMirror);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _larryRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _larry);
    ZERBIN_FIELD(engine::Ref<Dragger>, _machine);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _hairPieces);
    // Only its height is read, so each piece drops straight down and keeps its own x.
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _hairPiecesPos);
};

ZERBIN_REGISTER_COMPONENT(Level47)
