// Two real red buttons hide among other buttons and red spots that only look like buttons.
// Water washes a fake spot off; pressing a wrong button fails.
#include "levels/LevelSupport.h"

class Level159 : public levels::Level {
    ZERBIN_LEVEL(Level159)
public:
    void Start() override {
        OnTap(_rightRedButtons, [this](std::size_t i) { OnRightButton(_rightRedButtons[i]); });
        OnTap(_otherButtons, [this](std::size_t) { FailOnce(0); });
        OnDrop(_fakeRedButtons, "Object", [this](std::size_t i, engine::GameObject& bottle) {
            WashSpot(_fakeRedButtons[i], &bottle);
        });
    }

private:
    void OnRightButton(const engine::Ref<Toucher>& button) {
        button->Interactable = false;
        Show(*button->Transform().GetChild(0));
        ++_rightCnt;
        levels::Sound("Buton");
        if (_rightCnt == 2) WinOnce(0);
    }

    // Pours the bottle over the spot, which shows its washed-off look, and sends the bottle
    // back. Washing decides nothing and may be repeated.
    engine::Task<> WashSpot(engine::Ref<TriggerEmitter> spot, engine::Ref<engine::GameObject> bottle) {
        _water->Interactable = false;
        _water->Dragging = false;
        engine::Transform& water = _water->Transform();
        const engine::Vector3 at = spot->Transform().Position();
        water.SetPosition({at.x, at.y, water.Position().z});
        engine::DORotate(water, {0, 0, 110}, 0.6f);

        co_await Wait(500ms, RealTime);
        Show(*bottle->Transform().GetChild(0));
        engine::DOScale(_water->Transform(), 1.1f, 0.3f).SetLoops(2, engine::LoopType::Yoyo);
        levels::Sound("159- bottle water  drop");

        co_await Wait(600ms, RealTime);
        Show(*spot->Transform().GetChild(0));
        engine::DORotate(_water->Transform(), {0, 0, 0}, 0.6f);

        co_await Wait(300ms, RealTime);
        Hide(*bottle->Transform().GetChild(0));
        _water->ResetPosition();
        _water->Interactable = true;
    }

    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _rightRedButtons);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _otherButtons);
    ZERBIN_FIELD(std::vector<engine::Ref<TriggerEmitter>>, _fakeRedButtons);
    ZERBIN_FIELD(engine::Ref<Dragger>, _water);
    int _rightCnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level159)
