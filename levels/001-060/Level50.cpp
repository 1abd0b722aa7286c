// Level 50: a snake frightens Lily. The dripping pipe given to her becomes a flute, and the
// snake dances to it.
#include "levels/LevelSupport.h"

class Level50 : public levels::Level {
    ZERBIN_LEVEL(Level50)
public:
    void Start() override {
        PlaySoundConsecutively({"23 Snake hissling", "Lily  Fail"}, _cts.Token());
        State(_lilyAnimController, _lilyRAC, "level50_lily_terrified");
        _snakeAnimController->PlayIdle();
        // The drop swells at the pipe's end, falls into the water and starts again.
        _drip = engine::Tweens::Sequence()
                    .Append(engine::DOScale(*_drop, 1.0f, 1).SetEase(engine::Ease::Linear))
                    .Append(engine::DOMoveY(*_drop, _water->Position().y, 1).SetEase(engine::Ease::InSine));
        _drip.SetLoops(-1);
        _pipe->DragStartedEvent.Add([this] {
            _drip.Kill();
            Hide(_drop);
        });
        OnDrop(_lily, "Object", [this](engine::GameObject&) { PlayFlute(); });
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    // The pipe is taken on arrival, so the flute plays once.
    engine::Task<> PlayFlute() {
        State(_lilyAnimController, _lilyRAC, "level50_lily_flute");
        levels::Sound("50_bugle_music");
        Replace(_pipe, _lilyPipe);
        co_await Wait(1000ms, RealTime);
        _snakeAnimController->PlayDance();
        levels::Sound("50_Snake_Rattle");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<SnakeAnimController>, _snakeAnimController);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _drop);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _water);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lily);
    ZERBIN_FIELD(engine::Ref<Dragger>, _pipe);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lilyPipe);
    engine::CancellationTokenSource _cts;
    engine::Sequence _drip;
};

ZERBIN_REGISTER_COMPONENT(Level50)
