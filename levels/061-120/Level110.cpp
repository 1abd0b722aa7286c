// Level 110: how many are in the box? Swiped, the box flips over and shows them; the count
// typed on the number keyboard is checked on submit.
#include "levels/LevelSupport.h"

class Level110 : public levels::Level {
    ZERBIN_LEVEL(Level110)
public:
    void Start() override {
        State(_lilyAnimController, _lily106RAC, "level106_lily_thinking");
        _box->swipeOptions[0].onSwiped.Add([this] { FlipBox(); });
        _submitListener = _nKeyboard->SubmitAction.Add([this](int value) { Submit(value); });
        levels::Sound("Lily - Hmm");
    }

    void OnDestroy() override {
        if (NumberKeyboard* keyboard = _nKeyboard.Get()) keyboard->SubmitAction.Remove(_submitListener);
    }

private:
    // Lily's clip ends on her last pose, which she keeps.
    engine::Task<> FlipBox() {
        Replace(_box, _boxFlipped);
        const int length = _lilyAnimController->PlayAndGetLength(_lilyRAC, "level110_lily_dorin_vesk", 1, 0);
        levels::Sound("Lily  Fail");
        co_await Wait(levels::Ms(length), RealTime);
        _lilyAnimController->DisableAnimator();
    }

    // The first answer decides: a second submit starts no second outcome.
    void Submit(int value) {
        if (value == 5 && _boxFlipped->ActiveInHierarchy())
            WinOnce(0);
        else
            FailOnce(0);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily106RAC);
    ZERBIN_FIELD(engine::Ref<Swiper>, _box);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _boxFlipped);
    ZERBIN_FIELD(engine::Ref<NumberKeyboard>, _nKeyboard);
    engine::ListenerId _submitListener = 0;
};

ZERBIN_REGISTER_COMPONENT(Level110)
