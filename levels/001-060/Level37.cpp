// Level 37: Lily sits sadly on a swing. Turned upside down, the phone sends the swing round in
// full circles, and she cheers.
#include "levels/LevelSupport.h"

class Level37 : public LevelBase {
    ZERBIN_COMPONENT(Level37)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilylevel37RAC", _lilylevel37RAC);
        f("_swing", _swing);
        f("_line1", _line1);
        f("_line2", _line2);
    }

    void Start() override {
        levels::Sound("Lily - Sad");
        _lilyAnimController->PlayStandardAnim(_lilylevel37RAC, "level37_lily_swinging");
        engine::DORotate(*_swing, {0, 0, 5}, 1.5f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }

    void Update() override {
        if (over || engine::Input::Orientation() != engine::DeviceOrientation::PortraitUpsideDown) return;
        over = true;
        _lilyAnimController->PlayStandardAnim(_lilylevel37RAC, "level37_lily_happy");
        Flash();
        levels::Sound("36_whoosh");
        // The circles replace the back-and-forth swinging, which would fight them for the angle.
        engine::KillTweensOf(_swing.Get());
        engine::DORotate(*_swing, {0, 0, 360}, 2, engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental)
            .OnStepComplete([this] { OnTurnDone(); });
        Win(3.5f);
    }

private:
    void OnTurnDone() {
        Flash();
        levels::Sound("36_whoosh");
        ++cnt;
        if (cnt == 1) levels::Sound("Lily Yes!");
        if (cnt == 2) levels::Sound("Lily Wuhuhu");
    }

    // The motion lines light up and fade twice.
    void Flash() {
        for (engine::SpriteRenderer* line : {_line1.Get(), _line2.Get()})
            engine::DOFade(*line, 1, 0.3f).SetLoops(2, engine::LoopType::Yoyo);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilylevel37RAC;
    engine::Ref<engine::Transform> _swing;
    engine::Ref<engine::SpriteRenderer> _line1;
    engine::Ref<engine::SpriteRenderer> _line2;
    int cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level37)
