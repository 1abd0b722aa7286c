// Level 91: Bobba sits on the sofa and Lily is angry. Swiping the sofa up tilts it; the walnut
// put under the raised side is cracked when the sofa falls back.
#include "levels/LevelSupport.h"

class Level91 : public levels::Level {
    ZERBIN_LEVEL(Level91)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level91_lily_angry");
        State(_bubbaAnimController, _bubbaRAC, "level91_bobba_sitting_happy");
        _wallnut->DragStartedEvent.Add([this] { _wallnut->Transform().SetParent(_sofa->Transform().Parent(), true); });
        _sofa->swipeOptions[0].onSwiped.Add([this] { OnSofaSwiped(); });
        OnDrop(_cracked, "Object", [this](engine::GameObject&) { OnWalnutUnderSofa(); });
    }

private:
    // The sofa tilts up; the walnut counts under it only once it is up.
    engine::Task<> OnSofaSwiped() {
        // One tilt: a second swipe would lift the sofa off the walnut again.
        _sofa->Interactable = false;
        engine::DORotate(_sofa->Transform(), {0, 0, 30}, 1);
        State(_bubbaAnimController, _bubbaRAC, "level91_bobba_surprised");
        levels::Sound("Appear Uzun");
        co_await Wait(1000ms, RealTime);
        levels::Sound("Bobba shocked");
        _sofaPlaced = true;
    }

    engine::Task<> OnWalnutUnderSofa() {
        if (!_sofaPlaced) co_return;
        _sofaPlaced = false;
        _wallnut->Interactable = false;
        _wallnut->Transform().SetPosition(_cracked->Transform().Position());
        engine::DORotate(_sofa->Transform(), {0, 0, 0}, 1).SetEase(engine::Ease::Linear);
        levels::Sound("Appear Uzun");
        co_await Wait(1000ms, RealTime);
        State(_bubbaAnimController, _bubbaRAC, "level91_bobba_confused");
        Hide(_wallnut);
        _cracked->GameObject().GetComponent<engine::SpriteRenderer>()->SetEnabled(true);
        State(_lilyAnimController, _lilyRAC, "level91_lily_happy");
        Win(1.5f);
        levels::Sound("91_walnut_crack");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<Swiper>, _sofa);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _cracked);
    ZERBIN_FIELD(engine::Ref<Dragger>, _wallnut);
    bool _sofaPlaced = false;
};

ZERBIN_REGISTER_COMPONENT(Level91)
