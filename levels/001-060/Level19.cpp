// Level 19: Lily is cross that the cat stays away. Each time the device is turned upside down
// the cat rolls to the next of three spots; after the third roll it is beside her and she wins.
#include "levels/LevelSupport.h"

class Level19 : public levels::Level {
    ZERBIN_LEVEL(Level19)
public:
    void Start() override { State(_lilyAnimController, _level19RAC, "level19_lily_angry"); }

    // While the device stays upside down the cat rolls again as soon as a roll ends.
    void Update() override {
        if (engine::Input::Orientation() != engine::DeviceOrientation::PortraitUpsideDown || turning || over) return;
        if (posIndex == 2) over = true;
        turning = true;
        levels::Sound("19- kedinin donme sesi - loop");
        engine::DORotate(*_cat, {0, 0, -360}, 1, engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
        engine::DOMove(*_cat, _catPositions[posIndex]->Position(), 1)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { OnRolled(); });
    }

private:
    void OnRolled() {
        if (posIndex == 2) {
            State(_lilyAnimController, _level19RAC, "level19_tricky_look");
            levels::Sound("release yerlestirme");
            Win(1.5f);
        }
        ++posIndex;
        turning = false;
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _level19RAC);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _cat);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _catPositions, 3);
    bool turning = false;
    int posIndex = 0;
};

ZERBIN_REGISTER_COMPONENT(Level19)
