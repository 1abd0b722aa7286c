// Level 74: Dr Worry is scared of the bee. Handing him the net and then swiping the net makes
// it big enough to catch the bee, and he is relieved.
#include "levels/LevelSupport.h"

class Level74 : public levels::Level {
    ZERBIN_LEVEL(Level74)
public:
    void Start() override {
        State(_drAnimController, _drRAC, "level74_drworry_scared");
        OnDrop(_dr, "Object", [this](engine::GameObject& net) { Replace(net, _drNet); });
        _drNet->swipeOptions[0].onSwiped.Add([this] { OnNetSwiped(); });
        levels::Sound("74_worry_korku");
    }

private:
    // The net in his hands is shown only once he holds it, so the swipe cannot come earlier.
    void OnNetSwiped() {
        Replace(_drNet, _drNetBig);
        State(_drAnimController, _drRAC, "level74_drworry_relieved");
        Win(1.5f);
        levels::Sound("71_swish_vacuum");
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _dr);
    ZERBIN_FIELD(engine::Ref<Swiper>, _drNet);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _drNetBig);
};

ZERBIN_REGISTER_COMPONENT(Level74)
