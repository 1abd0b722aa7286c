// Level 132: Lily is bored by the little mound. Swiped up, it rises into a volcano and erupts,
// and Lily is happy.
#include "levels/LevelSupport.h"

class Level132 : public levels::Level {
    ZERBIN_LEVEL(Level132)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level132_lily_disturbed");
        _volcano->swipeOptions[0].onSwiped.Add([this] { Erupt(); });
        levels::Sound("Lliy - whirr");
    }

private:
    // Runs once: the volcano takes no swipe after the first.
    engine::Task<> Erupt() {
        _volcano->Interactable = false;
        engine::DOMoveY(_volcano->Transform(), 1, 1).SetRelative().SetEase(engine::Ease::Linear);
        levels::Sound("Appear Uzun");
        co_await Wait(1200ms, RealTime);
        Show(_lava);
        Show(_explode);
        levels::Sound("132_lava");
        co_await Wait(1000ms, RealTime);
        Show(_clouds);
        co_await Wait(1000ms, RealTime);
        Hide(_explode);
        co_await Wait(1500ms, RealTime);
        State(_lilyAnimController, _lilyRAC, "level132_lily_happy");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<Swiper>, _volcano);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lava);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _explode);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _clouds);
};

ZERBIN_REGISTER_COMPONENT(Level132)
