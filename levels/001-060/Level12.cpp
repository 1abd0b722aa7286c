// Level 12: Lily wants to press the big button, but it jumps to the other side whenever she
// reaches it. Once the first t-shirt is folded, Lily set on the second t-shirt pushes it.
#include "levels/LevelSupport.h"

class Level12 : public levels::Level {
    ZERBIN_LEVEL(Level12)
public:
    void Start() override {
        State(_lilyAnimController, _level12AnimController, "level12_lily_pointing_idle");
        const engine::Vector3 button = _bigButton->Transform().Position();
        _bigButtonLeftPos = {button.x, button.y};
        _lily->DragStartedEvent.Add(
            [this] { State(_lilyAnimController, _level12AnimController, "level12_lily_pointing_finger"); });
        _lily->DragEndedEvent.Add(
            [this] { State(_lilyAnimController, _level12AnimController, "level12_lily_pointing_idle"); });
        OnTap(_tshirt1, [this] {
            Replace(_tshirt1, _tshirt1_1);
            levels::Sound("Fold cloth");
        });
        OnDrop(_bigButton, "Player", [this](engine::GameObject&) { OnButtonReached(); });
        OnDrop(_tshirt2, "Player", [this](engine::GameObject&) { OnSecondTshirt(); });
    }

private:
    // The button jumps to its other place; Lily turns after it, except once the first t-shirt
    // is folded.
    void OnButtonReached() {
        engine::Transform& button = _bigButton->Transform();
        engine::Transform& lily = _lily->Transform();
        if (_onRight) {
            button.SetPosition({_bigButtonLeftPos.x, _bigButtonLeftPos.y, 0});
            lily.SetLocalScale({1, 1, 0});
            _onRight = false;
        } else {
            button.SetPosition(_bigButtonRightPos->Position());
            if (!_tshirt1_1->ActiveSelf()) lily.SetLocalScale({-1, 1, 0});
            _onRight = true;
        }
        levels::Sound("release yerlestirme");
    }

    // Lily stands on the second t-shirt and pushes the button. Her drag is off from here on,
    // so a second entry while she pushes starts nothing.
    engine::Task<> OnSecondTshirt() {
        if (!_tshirt1_1->ActiveSelf() || !_lily->Interactable) co_return;
        _lily->Interactable = false;
        engine::Transform& lily = _lily->Transform();
        lily.SetLocalScale({1, 1, 0});
        lily.SetPosition(_lily2->Position());
        levels::Sound("push button");
        co_await Wait(StateLength(_lilyAnimController, _level12AnimController, "level12_lily_pushing_button"),
                      RealTime);
        State(_lilyAnimController, _level12AnimController, "level12_lily_pointing_idle");
        Win(1);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _level12AnimController);
    ZERBIN_FIELD(engine::Ref<Dragger>, _lily);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bigButton);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bigButtonRightPos);
    ZERBIN_FIELD(engine::Ref<Toucher>, _tshirt1);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _tshirt1_1);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _tshirt2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _lily2);
    engine::Vector2 _bigButtonLeftPos;
    bool _onRight = false;
};

ZERBIN_REGISTER_COMPONENT(Level12)
