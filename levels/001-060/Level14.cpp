// Level 14: Granny is angry about a smudge on the wall and Bobba is shocked. Two items carried
// onto the smudge cover it, and everyone is happy again.
#include "levels/LevelSupport.h"

class Level14 : public levels::Level {
    ZERBIN_LEVEL(Level14)
public:
    void Start() override {
        PlaySoundConsecutively({"Grandma - angry talk", "Lily  Fail", "Bobba shocked"}, _cts.Token());
        State(_bobbaAnimController, _bobba14AnimController, "level_14_bobba_surprised");
        State(_grannyAnimController, _granny14AnimController, "level14_granny_angry");
        OnDrop(_smudge, "Player", [this](engine::GameObject& item) { OnCover(item); });
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    // An item laid on the smudge stays there; the second one covers it.
    void OnCover(engine::GameObject& item) {
        Dragger* dragger = item.GetComponent<Dragger>();
        // An item already laid here (or one taken while the outcome runs) counts once.
        if (!dragger || !dragger->Interactable || over) return;
        dragger->Interactable = false;
        item.Transform().SetPosition(_smudge->Transform().Position());
        ++cnt;
        levels::Sound("release yerlestirme");
        if (cnt < 2) return;
        over = true;
        Hide(_smudge);
        State(_bobbaAnimController, _bobba14AnimController, "level_14_bobba_happy");
        State(_grannyAnimController, _granny14AnimController, "level14_granny_surprised");
        _lilyAnimController->PlayHappyIdle();
        levels::Sound("Bobba laugh 2");
        levels::Sound("Lily - bilmis gulus AHA!");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bobbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bobba14AnimController);
    ZERBIN_FIELD(engine::Ref<GrannyAnimController>, _grannyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _granny14AnimController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _smudge);
    int cnt = 0;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level14)
