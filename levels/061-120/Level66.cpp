// Level 66: Jenny shows off with a light dumbbell while Lily grins. The heavy weight put on the
// dumbbell makes Jenny lift it, drop it and fall over; Lily laughs and the level is won.
#include "levels/LevelSupport.h"

class Level66 : public levels::Level {
    ZERBIN_LEVEL(Level66)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level66_jenny_dumbell");
        State(_lilyAnimController, _lilyRAC, "level66_lily_tricky");
        OnDrop(_100, "Object", [this](engine::GameObject& weight) { LoadWeight(weight); });
    }

private:
    // The place hides itself at the drop, so this runs once.
    engine::Task<> LoadWeight(engine::GameObject& weight) {
        weight.GetComponent<Dragger>()->Interactable = false;
        engine::Transform& place = _100->Transform();
        Hide(_100);
        weight.Transform().SetParent(place.Parent());
        weight.Transform().SetLocalPosition(place.LocalPosition());
        levels::Sound("appear");
        co_await Wait(1000ms, RealTime);
        Replace(place.Parent()->GameObject(), _jenny50);
        State(_jennyAnimController, _jennyRAC, "level66_jenny_lifting_weight");
        co_await Wait(1000ms, RealTime);
        const int len = _jennyAnimController->PlayAndGetLength(_jennyRAC, "level66_jenny_fall", 1, 0);
        levels::Sound("66_halteri kaldirma");
        co_await Wait(200ms, RealTime);
        engine::Transform& loaded = _jenny50->Transform();
        loaded.SetParent(_jennyAnimController->Transform().Parent());
        engine::DOMoveY(loaded, -1, 0.6f).SetRelative().SetEase(engine::Ease::InSine);
        levels::Sound("fall");
        co_await Wait(levels::Ms(levels::LengthLess(len, 250)), RealTime);
        _jennyAnimController->DisableAnimator();
        State(_lilyAnimController, _lily7RAC, "level7_laugh");
        levels::Sound("Lily - kikirdeme");
        Win(1);
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily7RAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _100);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _jenny50);
};

ZERBIN_REGISTER_COMPONENT(Level66)
