// Level 120: Jenny runs and her speed must read 50. The faster button adds 5 up to 45 and then
// stops working; the speed sign dropped on the speed box makes it read 50.
#include "levels/LevelSupport.h"

class Level120 : public levels::Level {
    ZERBIN_LEVEL(Level120)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level120_jenny_fast_run");
        _scroll = Scroll();
        OnTap(_fasterButton, [this] { Faster(); });
        OnDrop(_speedBox, "Object", [this](engine::GameObject&) { SpeedSet(); });
        PlaySoundLoopAsync("61_run", _cts.Token(), -1);
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    // One pass of the background to the reference x at the current speed, repeated.
    engine::Tween Scroll() {
        return engine::DOMoveX(*_bg, _refPos->Position().x, _bgMoveSpeed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }

    // The new speed takes over at the end of the current pass; the button waits for it.
    engine::Task<> Faster() {
        _fasterButton->Interactable = false;
        if (_speed > 44) co_return;
        _speed += 5;
        _speedText->SetText(std::to_string(_speed));
        _bgMoveSpeed += 1;
        engine::Tween old = _scroll;
        old.OnStepComplete([this, old] {
            old.Kill();
            _scroll = Scroll();
        });
        while (old.IsActive()) co_await engine::Yield();
        if (!over) _fasterButton->Interactable = true;
    }

    engine::Task<> SpeedSet() {
        over = true;
        Hide(_speedBox);
        _fasterButton->Interactable = false;
        _speedText->SetText("50");
        State(_jennyAnimController, _jennyRAC, "level120_jenny_fast_run_happy");
        Win(1.5f);
        levels::Sound("plop");
        co_await Wait(500ms, RealTime);
        levels::Sound("jenny_neseli");
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bg);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _refPos);
    ZERBIN_FIELD(engine::Ref<Toucher>, _fasterButton);
    ZERBIN_FIELD(engine::Ref<engine::TextLabel>, _speedText);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _speedBox);
    int _speed = 15;
    float _bgMoveSpeed = 2;
    engine::CancellationTokenSource _cts;
    engine::Tween _scroll;
};

ZERBIN_REGISTER_COMPONENT(Level120)
