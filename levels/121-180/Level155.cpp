// Level 155: Bobba cries over a lost match. Swiping the score board makes its two numbers
// change places, and he laughs again.
#include "levels/LevelSupport.h"

// Swaps two score numbers once, then turns both characters happy and wins. The first two options
// of the swiper lead to the same coroutine, and Decide() lets only a swipe it accepts go on. The
// remote and the box change what is shown or heard but have no part in the outcome. _scoreSwiper
// must have at least two swipe options, since Start indexes 0 and 1.
class Level155 : public levels::Level {
    ZERBIN_LEVEL(Level155)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level155_lily_comforting");
        State(_bubbaAnimController, _bubbaRAC, "level155_bobba_crying");
        OnTap(_remote, [this] {
            Show(_sportsChannel);
            levels::Sound("155_tv");
        });
        OnTap(_boxClosed, [this] { Replace(_boxClosed, _boxOpen); });
        _scoreSwiper->swipeOptions[0].onSwiped.Add([this] { OnScoreSwiped(); });
        _scoreSwiper->swipeOptions[1].onSwiped.Add([this] { OnScoreSwiped(); });
        levels::Sound("155_Bobba_cry");
    }

private:
    engine::Task<> OnScoreSwiped() {
        // A refused swipe ends here, before anything moves; a second swap begun halfway would take
        // half-moved positions as its targets.
        if (!Decide()) co_return;
        // Saved before either move starts, so _score5 heads for where _score0 stood, whatever the
        // first tween has done by then. From x = 2 and x = 6 they end at 6 and 2.
        const engine::Vector3 score0Start = _score0->Position();
        engine::DOMove(*_score0, _score5->Position(), 1).SetEase(engine::Ease::Linear);
        engine::DOMove(*_score5, score0Start, 1).SetEase(engine::Ease::Linear);
        levels::Sound("appear");
        // Leaves 100 ms after the one-second moves before the mood changes.
        co_await Wait(1100ms, RealTime);
        State(_lilyAnimController, _lil42RAC, "level42_lily_sitting_happy");
        State(_bubbaAnimController, _bubbaRAC, "level155_bobba_happy");
        Win(1.5f);
        levels::Sound("Bobba laugh 1");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lil42RAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _remote);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _sportsChannel);
    ZERBIN_FIELD(engine::Ref<Toucher>, _boxClosed);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _boxOpen);
    ZERBIN_FIELD(engine::Ref<Swiper>, _scoreSwiper);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _score0);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _score5);
};

ZERBIN_REGISTER_COMPONENT(Level155)
