// Level 40: Granny is bent over with a sore back. Pinched taller, she straightens up.
#include "levels/LevelSupport.h"

// Update watches the scale that pinching gives Granny and starts Straighten when it passes a
// limit; from there Straighten runs on to the win by itself. The opening sounds carry the token of
// `_cts`, which is cancelled when she straightens or when the level is destroyed.
class Level40 : public levels::Level {
    ZERBIN_LEVEL(Level40)
public:
    void Start() override {
        PlaySoundConsecutively({"Lily - Sad", "40_Granny_pain"}, _cts.Token());
        State(_lilyAnimController, _lilylevel40RAC, "level40_lily_worried");
        State(_grannyAnimController, _grannylevel40RAC, "level40_granny_idle");
    }

    void Update() override {
        // A scale of exactly 1.02 still waits; 1.03 starts the stretch.
        if (_stretched || _granny->Transform().LocalScale().x <= 1.02f) return;
        Straighten();
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    engine::Task<> Straighten() {
        // Set before the first wait, because Update keeps running and would start Straighten again
        // while the scale stays above the limit.
        _stretched = true;
        _granny->Interactable = false;
        _cts.Cancel();
        levels::Sound("40_granny_stretch");
        co_await Wait(StateLength(_grannyAnimController, _grannylevel40RAC, "level40_granny_stretch"), RealTime);
        co_await Wait(StateLength(_grannyAnimController, _grannylevel40RAC, "level40_granny_strech_back"), RealTime);
        State(_grannyAnimController, _grannylevel40RAC, "level40_granny_happy");
        State(_lilyAnimController, _lilylevel40RAC, "level40_lily_happy");
        Win(2.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilylevel40RAC);
    ZERBIN_FIELD(engine::Ref<GrannyAnimController>, _grannyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _grannylevel40RAC);
    ZERBIN_FIELD(engine::Ref<Pincher>, _granny);
    bool _stretched = false;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level40)
