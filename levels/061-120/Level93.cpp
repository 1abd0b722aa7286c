// Level 93: Jenny falls through the sky. A bird on each of the four points of her body holds
// her up; with the fourth she floats, relaxed.
#include "levels/LevelSupport.h"

class Level93 : public levels::Level {
    ZERBIN_LEVEL(Level93)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level93_jenny_flying");
        // The sky streams past: each layer moves up and starts over, endlessly.
        _cloudsTween = engine::DOMoveY(*_clouds.Get(), 10, 1)
                           .SetLoops(-1, engine::LoopType::Restart)
                           .SetEase(engine::Ease::Linear)
                           .SetRelative();
        _speedLinesTween = engine::DOMoveY(*_speedLines.Get(), 1, 0.8f)
                               .SetLoops(-1, engine::LoopType::Restart)
                               .SetEase(engine::Ease::Linear)
                               .SetRelative();
        OnDrop(_targets, "Player", [this](std::size_t i, engine::GameObject& bird) { OnBird(i, bird); });
        levels::Sound("93_scream_long");
    }

private:
    // A bird takes its point for good: that point's relay goes off.
    void OnBird(std::size_t i, engine::GameObject& bird) {
        ++_cnt;
        _targets[i]->SetEnabled(false);
        Replace(bird, _jennyBirds[i]);
        if (_cnt == 4) {
            State(_jennyAnimController, _jennyRAC, "level93_jenny_relaxed");
            _cloudsTween.Kill();
            _speedLinesTween.Kill();
            Hide(_speedLines);
            Win(1.5f);
            levels::Sound("jenny_neseli");
        }
        levels::Sound("93_bird");
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(std::vector<engine::Ref<TriggerEmitter>>, _targets, 4);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _jennyBirds, 4);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _clouds);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _speedLines);
    int _cnt = 0;
    engine::Tween _cloudsTween;
    engine::Tween _speedLinesTween;
};

ZERBIN_REGISTER_COMPONENT(Level93)
