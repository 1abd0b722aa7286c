// Level 10: Lily has dandruff; shaking the device makes it fall off and cheers her up.
#include "levels/LevelSupport.h"

class Level10 : public levels::Level {
    ZERBIN_LEVEL(Level10)
public:
    void Start() override {
        levels::Sound("Lily - Sad");
        State(_lilyAnimController, _lily10Controller, "");
        // A shake is seen in several frames in a row; only the first one counts.
        shakeDetektor->onShake.Add([this] {
            if (Decide()) ShakeOff();
        });
    }

private:
    engine::Task<> ShakeOff() {
        levels::Sound("Hair shake");
        co_await Wait(700ms, RealTime);
        levels::Sound("Hair shake");
        co_await Wait(700ms, RealTime);
        levels::Sound("fall");
        for (engine::Transform* child : dandruffs->Children())
            if (auto* renderer = child->GameObject().GetComponent<engine::SpriteRenderer>())
                engine::DOFade(*renderer, 0, 2).SetEase(engine::Ease::Linear);
        engine::DOMoveY(*dandruffs, -2, 2).SetRelative().SetEase(engine::Ease::Linear).OnComplete([this] { Fallen(); });
    }

    engine::Task<> Fallen() {
        Hide(dandruffs);
        levels::Sound("Lily Wuhuhu");
        co_await Wait(levels::Ms(_lilyAnimController->PlayHappyAndGetLength()), RealTime);
        _lilyAnimController->PlayIdleLookingAtUsRandom();
        Win(0.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily10Controller);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, dandruffs);
    ZERBIN_FIELD(engine::Ref<ShakeDetector>, shakeDetektor);
};

ZERBIN_REGISTER_COMPONENT(Level10)
