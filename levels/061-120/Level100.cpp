// Level 100: the level's title is the target. The hammer struck on it makes the title name
// level 1; the No button then wins, and fails before that.
#include "levels/LevelSupport.h"
#include "shell/LevelCaption.h"

class Level100 : public levels::Level {
    ZERBIN_LEVEL(Level100)
public:
    void Start() override {
        OnTap(_noButton, [this] { OnNo(); });
        OnDrop(_levelTextTriggerEmitter, "Object", [this](engine::GameObject&) { OnTitleStruck(); });
    }

private:
    void OnNo() {
        if (over) return;
        over = true;
        if (_done) Win(0.5f);
        else Res(0.5f);
    }

    // The hammer swings down and back (1 s in all); then the title reads level 1.
    engine::Task<> OnTitleStruck() {
        _hammer->Interactable = false;
        _levelTextTriggerEmitter->SetEnabled(false);
        engine::Transform& hammer = _hammer->Transform();
        engine::DORotate(hammer, {0, 0, -50}, 0.7f);
        co_await Wait(700ms, RealTime);
        engine::DORotate(hammer, {0, 0, 0}, 0.3f);
        co_await Wait(300ms, RealTime);
        WriteLevelCaption(_levelText, 1);
        _done = true;
        _hammer->Interactable = true;
        _hammer->ResetPosition();
        levels::Sound("100_crack");
    }

    ZERBIN_FIELD(engine::Ref<Toucher>, _noButton);
    ZERBIN_FIELD(engine::Ref<Dragger>, _hammer);
    ZERBIN_FIELD(engine::Ref<engine::TextLabel>, _levelText);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _levelTextTriggerEmitter);
    bool _done = false;
};

ZERBIN_REGISTER_COMPONENT(Level100)
