// Level 179: a cheering crowd; Gymmy struggles to pull a car while Bobba sleeps in it. Once the
// car is open and the eater stands at the food stand, Bobba walks off and Gymmy pulls the car
// away; the two steps may come in either order.
#include "levels/LevelSupport.h"

class Level179 : public levels::Level {
    ZERBIN_LEVEL(Level179)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level179_lily_cheering");
        _drAnimController->PlayAnim("level179_drworry_cheering");
        _eaterAnimator->Play("level179_pell_granto_cheering");
        _gymmyAnimController->PlayAnim("level179_gimmy_struggling");
        _bobbaAnimController->PlayAnim("level179_bobba_sleeping");
        OnTap(_carToucher, [this] { OnCarOpened(); });
        OnDrop(_stand, "Player", [this](engine::GameObject& eater) { OnEaterAtStand(eater); });
        Effort();
        levels::Sound("179_Cheers");
    }

private:
    engine::Task<> Effort() {
        co_await Wait(3s, GameTime);
        levels::Sound("179_Gymmy_effort");
    }

    engine::Task<> OnCarOpened() {
        Replace(_carToucher, _carInside);
        levels::Sound("101_tikirt");
        if (_eaterOnStand->GameObject().ActiveSelf()) co_await PullAway();
    }

    engine::Task<> OnEaterAtStand(engine::GameObject& eater) {
        Replace(eater, _eaterOnStand);
        _eaterOnStand->Play("level179_pell_granto_stand");
        Replace(_priceSigns[0], _priceSigns[1]);
        _bobbaAnimController->PlayAnim("level179_bobba_excited");
        if (_carInside->ActiveSelf()) {
            co_await Wait(1000ms, RealTime);
            co_await PullAway();
        }
    }

    // Bobba gets out and walks to the food; the lighter car moves at last.
    engine::Task<> PullAway() {
        Replace(_bobbaAnimController, _bobbaWalkingAnimController);
        _bobbaWalkingAnimController->PlayAnim("level179_bobba_walking");
        engine::DOMoveX(*_car, 2, 7).SetRelative().SetEase(engine::Ease::Linear);
        _gymmyAnimController->PlayAnim("level179_gimmy_pulls");
        levels::Sound("179_happy");
        co_await Wait(4000ms, RealTime);
        _bobbaWalkingAnimController->DisableAnimator();
        _bobbaWalkingAnimController->Transform().SetLocalScale({-1, 1, 0});
        Win(0);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(engine::Ref<engine::Animator>, _eaterAnimator);
    ZERBIN_FIELD(engine::Ref<GymmyAnimController>, _gymmyAnimController);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bobbaAnimController);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bobbaWalkingAnimController);
    ZERBIN_FIELD(engine::Ref<Toucher>, _carToucher);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _carInside);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _stand);
    ZERBIN_FIELD(engine::Ref<engine::Animator>, _eaterOnStand);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _priceSigns, 2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _car);
};

ZERBIN_REGISTER_COMPONENT(Level179)
