// Level 109: two dogs growl over their sticks; swiping both sticks away calms them.
#include "levels/LevelSupport.h"

// Each swipe listener carries its stick's index, which also picks the dog pair to swap, so the
// three lists have to be in the same order. A shared counter then decides when the level is won.
class Level109 : public levels::Level {
    ZERBIN_LEVEL(Level109)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level109_lily_scared");
        for (std::size_t i = 0; i < _sticks.size(); ++i)
            _sticks[i]->swipeOptions[0].onSwiped.Add([this, i] { OnStickSwiped(i); });
    }

private:
    void OnStickSwiped(std::size_t i) {
        ++_cnt;
        Hide(_sticks[i]);
        Replace(_dogsAngry[i], _dogsCalm[i]);
        levels::Sound("109_good_dog");
        // Only the swipe that brings the count to exactly 2 goes on; the first leaves here with
        // _cnt at 1.
        if (_cnt != 2) return;
        State(_lilyAnimController, _lilyRAC, "level109_lily_surprised");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::vector<engine::Ref<Swiper>>, _sticks, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _dogsAngry, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _dogsCalm, 2);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level109)
