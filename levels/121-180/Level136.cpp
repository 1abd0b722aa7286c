// Level 136: Lily and Granny laugh at a ghost video. Tapping Lily's phone brings up a large
// one; Tiki's photo dropped on its screen calls Tiki, who sneaks up and scares Lily away while
// Granny laughs.
#include "levels/LevelSupport.h"

// Plays a short scene in two steps that the player sets off. `Start` wires both: a tap swaps the
// small phone for the large one, and a drop on the large phone's screen starts `Call`. `Call` is
// one coroutine that holds the whole ending as a timeline: tweens and animations started between
// its waits keep running while it waits, so the delays and the tween lengths depend on each other.
// No path here fails; the timeline ends in `Win`.
class Level136 : public levels::Level {
    ZERBIN_LEVEL(Level136)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level136_lily_laughing");
        State(_grannyAnimController, _grannyRAC, "level136_granny");
        OnTap(_lilyPhone, [this] { OnPhone(); });
        // The dropped photo is hidden at once, so the call runs once.
        OnDrop(_bigPhone, "Object", [this](engine::GameObject& photo) { Call(photo); });
        Greet();
    }

private:
    // `Start` does not await this, so the scene is playable during the delay.
    engine::Task<> Greet() {
        co_await Wait(1s, GameTime);
        levels::Sound("136_Ghost_girl");
    }

    // The large phone: the parent of its screen.
    engine::GameObject& BigPhone() { return _bigPhone->Transform().Parent()->GameObject(); }

    void OnPhone() {
        Replace(_lilyPhone, BigPhone());
        levels::Sound("Blip");
    }

    // `photo` is used only before the first wait, so the reference from the drop callback is not
    // needed later.
    engine::Task<> Call(engine::GameObject& photo) {
        Replace(photo, _tikiAvatar);
        levels::Sound("136_ring");

        co_await Wait(1500ms, RealTime);
        Hide(BigPhone());
        engine::Transform& tiki = _tikiAnimController->Transform();
        // Copied before the move begins, because the run back needs the place Tiki came from.
        const engine::Vector3 start = tiki.Position();
        State(_tikiAnimController, _tikiRAC, "level136_tiki_scared");
        // Tiki arrives after 1.5 s, but the next wait is 1 s, so Lily looks surprised half a
        // second before he stops. He turns back 2.5 s after setting off.
        engine::DOMove(tiki, _tikiPos->Position(), 1.5f).SetEase(engine::Ease::Linear);

        co_await Wait(1000ms, RealTime);
        State(_lilyAnimController, _lilyRAC, "level136_lily_surprised");
        levels::Sound("136_Tiki_hey");

        co_await Wait(1500ms, RealTime);
        tiki.SetLocalScale({-1, 1, 0});
        _tikiAnimController->PlayAnim("level136_tiki_run");
        engine::DOMove(tiki, start, 1).SetEase(engine::Ease::Linear);
        engine::Transform& lily = _lilyAnimController->Transform();
        lily.SetLocalScale({-1, 1, 0});
        _lilyAnimController->PlayStandardAnimAndGetLength("level136_lily_run");
        // Relative, so 5 is a distance from where Lily stands and not a world position.
        engine::DOMoveX(lily, 5, 1).SetRelative().SetEase(engine::Ease::Linear);
        levels::Sound("136_girls_scream");

        // Covers the two runs of one second, so Granny's part starts when both have ended.
        co_await Wait(1000ms, RealTime);
        // This wait follows the state's own length, so the open laugh comes after the sneaky one
        // even if the clip changes.
        co_await Wait(StateLength(_grannyAnimController, _grannyRAC, "level136_granny_sneaky_laugh", 20), RealTime);

        _grannyAnimController->PlayAnim("level136_granny_laugh");
        Win(1.5f);
        levels::Sound("Grumpy old woman laugh");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<GrannyAnimController>, _grannyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _grannyRAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _lilyPhone);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bigPhone);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _tikiAvatar);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _tikiPos);
};

ZERBIN_REGISTER_COMPONENT(Level136)
