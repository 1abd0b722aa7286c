// Level 124: Bobba is about to drink a poisoned juice. The tape dragged onto his mouth within
// 3.5 s stops him; otherwise he drinks it and the level fails.
#include "levels/LevelSupport.h"

class Level124 : public levels::Level {
    ZERBIN_LEVEL(Level124)
public:
    void Start() override { Drink(); }

private:
    // The clock of the level: after 3.5 s (real time) Bobba drinks, unless the tape came first.
    engine::Task<> Drink() {
        OnDrop(_bubba, "Object", [this](engine::GameObject& tape) { OnTape(tape); });
        State(_lilyAnimController, _lilyRAC, "level124_lily_worried");
        State(_bubbaAnimController, _bubbaRAC, "level124_bobba_idle");
        levels::Sound("Lily  Fail");

        co_await Wait(3500ms, RealTime);
        if (over) co_return;
        over = true;
        Show(_juicePiece);
        State(_bubbaAnimController, _bubbaRAC, "level124_bobba_drinking");
        levels::Sound("124_Drink_fall");

        co_await Wait(2000ms, RealTime);
        const auto poisoned = StateLength(_bubbaAnimController, _bubbaRAC, "level124_bobba_poisoned", 20);
        DropGlass();
        co_await Wait(poisoned, RealTime);
        _bubbaAnimController->DisableAnimator();
        Res(1.5f);
    }

    void OnTape(engine::GameObject& tape) {
        if (over) return;
        Hide(tape);
        over = true;
        Show(_tapedMouth);
        State(_bubbaAnimController, _bubbaRAC, "level124_bobba_taped");
        State(_lilyAnimController, _lilyRAC, "level124_lily_happy");
        DropGlass();
        Win(1.5f);
        levels::Sound("124_bant");
        levels::Sound("Lily - bilmis gulus AHA!");
    }

    // The glass that holds the juice leaves Bobba's hand and falls.
    void DropGlass() {
        engine::Transform* glass = _juicePiece->Transform().Parent();
        if (!glass) return;
        glass->SetParent(nullptr, true);
        engine::DOMove(*glass, {0, -2, 0}, 1).SetRelative().SetEase(engine::Ease::InSine);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _juicePiece);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _tapedMouth);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bubba);
};

ZERBIN_REGISTER_COMPONENT(Level124)
