// Level 37: Lily sits sadly on a swing. Turned upside down, the phone sends the swing round in
// full circles, and she cheers.
#include "levels/LevelSupport.h"

class Level37 : public levels::Level {
    ZERBIN_LEVEL(Level37)
public:
    void Start() override {
        levels::Sound("Lily - Sad");
        State(_lilyAnimController, _lilylevel37RAC, "level37_lily_swinging");
        engine::DORotate(*_swing, {0, 0, 5}, 1.5f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }

    void Update() override {
        if (over || engine::Input::Orientation() != engine::DeviceOrientation::PortraitUpsideDown) return;
        over = true;
        State(_lilyAnimController, _lilylevel37RAC, "level37_lily_happy");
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

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilylevel37RAC);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _swing);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _line1);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _line2);
    int cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level37)
