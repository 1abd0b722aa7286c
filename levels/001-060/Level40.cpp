// Level 40: Granny is bent over with a sore back. Pinched taller, she straightens up.
#include "levels/LevelSupport.h"

class Level40 : public LevelBase {
    ZERBIN_COMPONENT(Level40)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilylevel40RAC", _lilylevel40RAC);
        f("_grannyAnimController", _grannyAnimController);
        f("_grannylevel40RAC", _grannylevel40RAC);
        f("_granny", _granny);
    }

    void Start() override {
        PlaySoundConsecutively({"Lily - Sad", "40_Granny_pain"}, _cts.Token());
        _lilyAnimController->PlayStandardAnim(_lilylevel40RAC, "level40_lily_worried");
        _grannyAnimController->PlayStandardAnim(_grannylevel40RAC, "level40_granny_idle");
    }

    void Update() override {
        if (_stretched || _granny->Transform().LocalScale().x <= 1.02f) return;
        Straighten();
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    engine::Task<> Straighten() {
        _stretched = true;
        _granny->Interactable = false;
        _cts.Cancel();
        levels::Sound("40_granny_stretch");
        co_await engine::Delay(_grannyAnimController->PlayAndGetLength(_grannylevel40RAC, "level40_granny_stretch"));
        co_await engine::Delay(
            _grannyAnimController->PlayAndGetLength(_grannylevel40RAC, "level40_granny_strech_back"));
        _grannyAnimController->PlayStandardAnim(_grannylevel40RAC, "level40_granny_happy");
        _lilyAnimController->PlayStandardAnim(_lilylevel40RAC, "level40_lily_happy");
        Win(2.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilylevel40RAC;
    engine::Ref<GrannyAnimController> _grannyAnimController;
    std::shared_ptr<engine::AnimatorController> _grannylevel40RAC;
    engine::Ref<Pincher> _granny;
    bool _stretched = false;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level40)
