// Level 137: Jenny runs slowly towards the finish. Each of the two leading rivals, swiped down
// into the mud, falls and can then be dragged; the third rival falls over a fallen one in its
// lane. Jenny wins if none of them reaches the finish before her.
#include "levels/LevelSupport.h"

class Level137 : public levels::Level {
    ZERBIN_LEVEL(Level137)
public:
    void Start() override { Race(); }

    void OnDestroy() override { _cts.Cancel(); }

private:
    // The race: Jenny's run and the rivals' runs, whose completions decide it.
    engine::Task<> Race() {
        State(_jennyAnimController, _jennyRAC, "level137_jenny_slow");
        for (auto* rival : {&_rival1, &_rival2, &_rival3}) (*rival)->Play("level98_rival_run_fast");
        PlaySoundLoopAsync("61_run", _cts.Token(), -1);
        const float finishX = _targetPos->Position().x;
        engine::DOMoveX(_jennyAnimController->Transform(), finishX, 10)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { JennyFinish(); });

        _rival1Swiper->swipeOptions[0].onSwiped.Add([this] { Push(*_rival1Swiper); });
        _rival1TE->OnTriggerEnter2d.Add([this](engine::Collider2D& other) {
            Trip(other, *_rival1, "level137_rival_falls1", _rival1Swiper->Transform(), 750ms, *_rival1Dragger,
                 _fallen1);
        });
        _rival2Swiper->swipeOptions[0].onSwiped.Add([this] { Push(*_rival2Swiper); });
        _rival2TE->OnTriggerEnter2d.Add([this](engine::Collider2D& other) {
            Trip(other, *_rival2, "level137_rival_falls2", _rival2Swiper->Transform(), 1320ms, *_rival2Dragger,
                 _fallen2);
        });

        // A rival that has already fallen stays down: its run does not start.
        co_await Wait(1000ms, RealTime);
        if (!_fallen1) Run(_rival1Swiper->Transform(), finishX, 5, *_rival1);
        co_await Wait(1000ms, RealTime);
        if (!_fallen2) Run(_rival2Swiper->Transform(), finishX, 5, *_rival2);
        co_await Wait(2000ms, RealTime);
        if (!_fallen3) Run(*_rival3->Transform().Parent(), finishX, 4, *_rival3);
    }

    void Run(engine::Transform& runner, float finishX, float seconds, engine::Animator& rival) {
        engine::Animator* animator = &rival;
        engine::DOMoveX(runner, finishX, seconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this, animator] { RivalFinish(*animator); });
    }

    void JennyFinish() {
        if (over) return;
        over = true;
        State(_jennyAnimController, _jennyRAC, "level137_jenny_happy");
        Win(1);
        _cts.Cancel();
    }

    // The first rival at the finish fails the race; any that follow change nothing.
    void RivalFinish(engine::Animator& rival) {
        if (over) return;
        over = true;
        rival.SetEnabled(false);
        Res(0);
    }

    static void Push(Swiper& swiper) {
        swiper.Interactable = false;
        engine::DOMoveY(swiper.Transform(), -1.42f, 0.5f).SetEase(engine::Ease::Linear);
    }

    // A rival's trigger: the mud ("Player") brings that rival down; the third rival ("Object")
    // running into a fallen rival comes down over it.
    void Trip(engine::Collider2D& other, engine::Animator& rival, const char* fallState, engine::Transform& runner,
              std::chrono::milliseconds fallLength, Dragger& dragger, bool& fallen) {
        if (other.GameObject().CompareTag("Player")) {
            fallen = true;
            Fall(rival, fallState, runner, fallLength, &dragger);
        } else if (other.GameObject().CompareTag("Object")) {
            _fallen3 = true;
            Fall(*_rival3, "level137_rival_falls1", *_rival3->Transform().Parent(), 750ms, nullptr);
        }
    }

    engine::Task<> Fall(engine::Animator& rival, std::string fallState, engine::Transform& runner,
                        std::chrono::milliseconds fallLength, Dragger* dragger) {
        rival.SetRuntimeAnimatorController(_rivalRAC);
        rival.Play(fallState);
        engine::KillTweensOf(runner);
        levels::Sound("63_Jenny_fall");
        co_await Wait(fallLength, RealTime);
        rival.SetEnabled(false);
        if (dragger) dragger->Interactable = true;
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _rivalRAC);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _targetPos);
    ZERBIN_FIELD(engine::Ref<engine::Animator>, _rival1);
    ZERBIN_FIELD(engine::Ref<Swiper>, _rival1Swiper);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _rival1TE);
    ZERBIN_FIELD(engine::Ref<Dragger>, _rival1Dragger);
    ZERBIN_FIELD(engine::Ref<engine::Animator>, _rival2);
    ZERBIN_FIELD(engine::Ref<Swiper>, _rival2Swiper);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _rival2TE);
    ZERBIN_FIELD(engine::Ref<Dragger>, _rival2Dragger);
    ZERBIN_FIELD(engine::Ref<engine::Animator>, _rival3);
    engine::CancellationTokenSource _cts;
    bool _fallen1 = false;
    bool _fallen2 = false;
    bool _fallen3 = false;
};

ZERBIN_REGISTER_COMPONENT(Level137)
