// Level 10: Lily has dandruff; shaking the device makes it fall off and cheers her up.
#include "levels/LevelSupport.h"

class Level10 : public LevelBase {
    ZERBIN_COMPONENT(Level10)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lily10Controller", _lily10Controller);
        f("dandruffs", dandruffs);
        f("shakeDetektor", shakeDetektor);
    }

    void Start() override {
        levels::Sound("Lily - Sad");
        _lilyAnimController->PlayStandardAnim(_lily10Controller, "");
        shakeDetektor->onShake.Add([this] { OnShake(); });
    }

private:
    // A shake is seen in several frames in a row; only the first one counts.
    void OnShake() {
        if (over) return;
        over = true;
        ShakeOff();
    }

    engine::Task<> ShakeOff() {
        levels::Sound("Hair shake");
        co_await engine::Delay(700);
        levels::Sound("Hair shake");
        co_await engine::Delay(700);
        levels::Sound("fall");
        for (engine::Transform* child : dandruffs->Children())
            if (auto* renderer = child->GameObject().GetComponent<engine::SpriteRenderer>())
                engine::DOFade(*renderer, 0, 2).SetEase(engine::Ease::Linear);
        engine::DOMoveY(*dandruffs, -2, 2).SetRelative().SetEase(engine::Ease::Linear).OnComplete([this] { Fallen(); });
    }

    engine::Task<> Fallen() {
        dandruffs->GameObject().SetActive(false);
        levels::Sound("Lily Wuhuhu");
        co_await engine::Delay(_lilyAnimController->PlayHappyAndGetLength());
        _lilyAnimController->PlayIdleLookingAtUsRandom();
        Win(0.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lily10Controller;
    engine::Ref<engine::Transform> dandruffs;
    engine::Ref<ShakeDetector> shakeDetektor;
};

ZERBIN_REGISTER_COMPONENT(Level10)
