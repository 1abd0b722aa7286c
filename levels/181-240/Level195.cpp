// Level 195: Larry's computer overheats while he works. The fridge opens at a tap; its ice bag
// dropped on the computer cools it: the warning signs vanish and Larry calms down.
#include "levels/LevelSupport.h"

class Level195 : public levels::Level {
    ZERBIN_LEVEL(Level195)
public:
    void Start() override {
        engine::DORotate(*_mouseHand, {0, 0, -4}, 1)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
        OnTap(_fridge, [this] { OpenFridge(); });
        OnDrop(_signs, "Object", [this](engine::GameObject& icebag) { OnIce(icebag); });
        FrontHand();
    }

private:
    // Larry's front hand twitches now and then, on game time, until the computer is cool.
    engine::Task<> FrontHand() {
        while (!over) {
            co_await Wait(std::chrono::duration<float>(engine::Random::Range(2.0f, 5.5f)), GameTime);
            engine::DORotate(*_frontHand, {0, 0, 15}, 0.2f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(2, engine::LoopType::Yoyo);
        }
    }

    void OpenFridge() {
        _fridge->Interactable = false;
        Show(_fridgeOpen);
    }

    engine::Task<> OnIce(engine::GameObject& icebag) {
        Replace(icebag, _icebagComputer);
        co_await Wait(2000ms, RealTime);
        Hide(_signs);
        Replace(_larryFaces[0], _larryFaces[1]);
        engine::KillTweensOf(_mouseHand.Get());
        over = true;
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<Toucher>, _fridge);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _fridgeOpen);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _mouseHand);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _frontHand);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _signs);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _icebagComputer);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _larryFaces, 2);
};

ZERBIN_REGISTER_COMPONENT(Level195)
