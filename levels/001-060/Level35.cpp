// Level 35: Granny rolls from side to side in her sleep. During each roll she must be swiped
// back the other way (right, left, right, left); after the fourth she wakes up. A roll without
// its swipe lets her fall out of bed.
#include "levels/LevelSupport.h"

class Level35 : public levels::Level {
    ZERBIN_LEVEL(Level35)
public:
    void Start() override { Sleep(); }

    void OnDestroy() override { _cts.Cancel(); }

private:
    static constexpr const char* LEFT = "level35_granny_sleeping_left";
    static constexpr const char* RIGHT = "level35_granny_sleeping_right";

    // The whole level: four rolls, each to be answered by a swipe the other way.
    engine::Task<> Sleep() {
        PlaySoundLoopAsync("Horlama sesi loop olacak", _cts.Token(), 5);
        State(_lilyAnimController, _lily40RAC, "level40_lily_worried");
        _granny->swipeOptions[0].onSwiped.Add([this] {
            rightSwiped = true;
            levels::Sound("swish");
        });
        _granny->swipeOptions[1].onSwiped.Add([this] {
            leftSwiped = true;
            levels::Sound("swish");
        });
        co_await Roll(LEFT);
        if (!rightSwiped) {
            co_await Res(true);
            co_return;
        }
        leftSwiped = false;
        co_await RollBack(LEFT);
        co_await Roll(RIGHT);
        if (!leftSwiped) {
            co_await Res(false);
            co_return;
        }
        rightSwiped = false;
        co_await RollBack(RIGHT);
        co_await Roll(LEFT);
        if (!rightSwiped) {
            co_await Res(true);
            co_return;
        }
        leftSwiped = false;
        co_await RollBack(LEFT);
        co_await Roll(RIGHT);
        if (!leftSwiped) {
            co_await Res(false);
            co_return;
        }
        rightSwiped = false;
        _cts.Cancel();
        co_await RollBack(RIGHT);
        levels::Sound("35_Granny_wakeup");
        _lilyAnimController->PlayHappyIdle();
        co_await Wait(StateLength(_grannyAnimController, _grannylevel35RAC, "level35_granny_wake_up"), RealTime);
        Win(1);
    }

    engine::Task<> Roll(const char* state) {
        co_await Wait(StateLength(_grannyAnimController, _grannylevel35RAC, state), RealTime);
    }

    // The roll played backwards: from the clip's end to its start.
    engine::Task<> RollBack(const char* state) {
        co_await Wait(levels::Ms(_grannyAnimController->PlayAndGetLength(_grannylevel35RAC, state, -1, 1)), RealTime);
    }

    // Granny falls out of bed, to the left when `left`, and the level fails.
    engine::Task<> Res(bool left) {
        if (left) _granny->Transform().SetLocalScale({-1, 1, 0});
        _cts.Cancel();
        levels::Sound("35_Granny huh");
        levels::Sound("35_Granny_fall");
        co_await Wait(StateLength(_grannyAnimController, _grannylevel35RAC, "level35_granny_falls"), RealTime);
        _grannyAnimController->DisableAnimator();
        LevelBase::Res(0);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily40RAC);
    ZERBIN_FIELD(engine::Ref<GrannyAnimController>, _grannyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _grannylevel35RAC);
    ZERBIN_FIELD(engine::Ref<Swiper>, _granny);
    bool rightSwiped = false;
    bool leftSwiped = false;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level35)
