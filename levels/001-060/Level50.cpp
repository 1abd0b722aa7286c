// Level 50: a snake frightens Lily. The dripping pipe given to her becomes a flute, and the
// snake dances to it.
#include "levels/LevelSupport.h"

class Level50 : public LevelBase {
    ZERBIN_COMPONENT(Level50)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_snakeAnimController", _snakeAnimController);
        f("_drop", _drop);
        f("_water", _water);
        f("_lily", _lily);
        f("_pipe", _pipe);
        f("_lilyPipe", _lilyPipe);
    }

    void Start() override {
        PlaySoundConsecutively({"23 Snake hissling", "Lily  Fail"}, _cts.Token());
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level50_lily_terrified");
        _snakeAnimController->PlayIdle();
        // The drop swells at the pipe's end, falls into the water and starts again.
        _drip = engine::Tweens::Sequence()
                    .Append(engine::DOScale(*_drop, 1.0f, 1).SetEase(engine::Ease::Linear))
                    .Append(engine::DOMoveY(*_drop, _water->Position().y, 1).SetEase(engine::Ease::InSine));
        _drip.SetLoops(-1);
        _pipe->DragStartedEvent.Add([this] { StopDrip(); });
        _lily->OnTriggerEnter2d.Add([this](engine::Collider2D& other) {
            if (!other.GameObject().CompareTag("Object")) return;
            PlayFlute();
        });
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    void StopDrip() {
        _drip.Kill();
        _drop->GameObject().SetActive(false);
    }

    // The pipe is taken on arrival, so the flute plays once.
    engine::Task<> PlayFlute() {
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level50_lily_flute");
        levels::Sound("50_bugle_music");
        ExtensionMethods::ReplaceWith(_pipe->GameObject(), _lilyPipe);
        co_await engine::Delay(1000);
        _snakeAnimController->PlayDance();
        levels::Sound("50_Snake_Rattle");
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    engine::Ref<SnakeAnimController> _snakeAnimController;
    engine::Ref<engine::Transform> _drop;
    engine::Ref<engine::Transform> _water;
    engine::Ref<TriggerEmitter> _lily;
    engine::Ref<Dragger> _pipe;
    engine::Ref<engine::GameObject> _lilyPipe;
    engine::CancellationTokenSource _cts;
    engine::Sequence _drip;
};

ZERBIN_REGISTER_COMPONENT(Level50)
