// Level 181: a bad smell fills the room around Bobba and Lily feels sick. Opening the door (tap)
// and sliding the window open (drag) air the room, in either order.
#include "levels/LevelSupport.h"

class Level181 : public levels::Level {
    ZERBIN_LEVEL(Level181)
public:
    void Start() override {
        _bubbaController->PlayAnim("level181_bobba_idle");
        State(_lilyAnimController, _lilyRAC, "level181_lily_puke_face");
        _badSmell->Play("level181_badsmell_idle");
        levels::Sound("181_eww");
        OnTap(_closedDoor, [this] { return OnDoor(); });
    }

    // The window counts as open once it has slid past x -1.55; it locks there.
    void Update() override {
        if (_windowDone || _window->Transform().Position().x <= -1.55f) return;
        _windowDone = true;
        _window->Interactable = false;
        if (_openDoor->ActiveSelf()) Air();
    }

private:
    engine::Task<> OnDoor() {
        Replace(_closedDoor, _openDoor);
        levels::Sound("101_tikirt");
        if (_windowDone) co_await Air();
    }

    // Runs from whichever of door and window comes second, so once.
    engine::Task<> Air() {
        _badSmell->Play("level181_badsmell_goes_away");
        co_await Wait(500ms, RealTime);
        State(_lilyAnimController, _lilyRAC117, "level117_lily_happy");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC117);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaController);
    ZERBIN_FIELD(engine::Ref<engine::Animator>, _badSmell);
    ZERBIN_FIELD(engine::Ref<Toucher>, _closedDoor);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _openDoor);
    ZERBIN_FIELD(engine::Ref<Dragger>, _window);
    bool _windowDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level181)
