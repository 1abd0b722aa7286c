// Level 79: Dr Worry is scared; butterflies are shut in under a roof. Swiping the roof open lets
// them fly away, and he is happy.
#include "levels/LevelSupport.h"

class Level79 : public levels::Level {
    ZERBIN_LEVEL(Level79)
public:
    void Start() override {
        State(_drAnimController, _drRAC, "level79_drworry_scared");
        _roof->swipeOptions[0].onSwiped.Add([this] { OpenRoof(); });
        levels::Sound("74_worry_korku");
    }

private:
    engine::Task<> OpenRoof() {
        _roof->Interactable = false;
        engine::DORotate(_roof->Transform(), {0, 0, -30}, 1);
        levels::Sound("appear");
        co_await Wait(1000ms, RealTime);
        // Each butterfly takes its own way up and to the left: x, then y, then the time drawn.
        for (const engine::Ref<ButterflyAnimController>& butterfly : _butterflies) {
            butterfly->PlayFly();
            float x = engine::Random::Range(-4.5f, -2.5f);
            float y = engine::Random::Range(7.1f, 9.1f);
            float t = engine::Random::Range(7.5f, 9.1f);
            engine::DOMove(butterfly->Transform(), {x, y, 0}, t).SetRelative().SetEase(engine::Ease::Linear);
        }
        levels::Sound("79_butterfly");
        co_await Wait(1000ms, RealTime);
        State(_drAnimController, _drRAC, "level79_drworry_happy");
        Win(2.5f);
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<Swiper>, _roof);
    ZERBIN_FIELD(std::vector<engine::Ref<ButterflyAnimController>>, _butterflies, 1);
};

ZERBIN_REGISTER_COMPONENT(Level79)
