// Two real red buttons hide among other buttons and red spots that only look like buttons.
// Water washes a fake spot off; pressing a wrong button fails.
#include "levels/LevelSupport.h"

class Level159 : public LevelBase {
    ZERBIN_COMPONENT(Level159)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_rightRedButtons", _rightRedButtons);
        f("_otherButtons", _otherButtons);
        f("_fakeRedButtons", _fakeRedButtons);
        f("_water", _water);
    }

    void Start() override {
        for (const auto& button : _rightRedButtons) {
            engine::Ref<Toucher> b = button;
            b->onPress.Add([this, b] { OnRightButton(b); });
        }
        for (const auto& button : _otherButtons) button->onPress.Add([this] { OnOtherButton(); });
        for (const auto& fake : _fakeRedButtons) {
            engine::Ref<TriggerEmitter> spot = fake;
            spot->OnTriggerEnter2d.Add([this, spot](engine::Collider2D& other) {
                if (!other.GameObject().CompareTag("Object")) return;
                WashSpot(spot, engine::Ref<engine::GameObject>(other.GameObject()));
            });
        }
    }

private:
    void OnRightButton(const engine::Ref<Toucher>& button) {
        button->Interactable = false;
        button->Transform().GetChild(0)->GameObject().SetActive(true);
        ++_rightCnt;
        levels::Sound("Buton");
        if (!over && _rightCnt == 2) {
            over = true;
            Win(0);
        }
    }

    void OnOtherButton() {
        if (over) return;
        over = true;
        Res(0);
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

        co_await engine::Delay(500);
        bottle->Transform().GetChild(0)->GameObject().SetActive(true);
        engine::DOScale(_water->Transform(), 1.1f, 0.3f).SetLoops(2, engine::LoopType::Yoyo);
        levels::Sound("159- bottle water  drop");

        co_await engine::Delay(600);
        spot->Transform().GetChild(0)->GameObject().SetActive(true);
        engine::DORotate(_water->Transform(), {0, 0, 0}, 0.6f);

        co_await engine::Delay(300);
        bottle->Transform().GetChild(0)->GameObject().SetActive(false);
        _water->ResetPosition();
        _water->Interactable = true;
    }

    std::vector<engine::Ref<Toucher>> _rightRedButtons;
    std::vector<engine::Ref<Toucher>> _otherButtons;
    std::vector<engine::Ref<TriggerEmitter>> _fakeRedButtons;
    engine::Ref<Dragger> _water;
    int _rightCnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level159)
