// Level 57: milk boils up in a pot. Dragging the rim up makes the pot taller; the pot must be
// higher than 1.2 when the milk reaches the top, or it boils over.
#include "levels/LevelSupport.h"
#include "shell/HintPanel.h"

class Level57 : public levels::Level {
    ZERBIN_LEVEL(Level57)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level40_lily_worried");
        _dragger->DragStartedEvent.Add([] { levels::Sound("appear"); });
        levels::Sound("57_sut_kabarma");
    }

    // A race counted in frames, held while the hint panel is open.
    void Update() override {
        if (over || HintPanel::IsOpen) return;
        const float potHeight = _dragger->Transform().Position().y - _pot->Transform().Position().y;
        _pot->SetSize({_pot->Size().x, potHeight});
        const engine::Vector2 milk = _milk->Size();
        _milk->SetSize({milk.x, milk.y + 0.001f});
        if (_milk->Size().y <= 0.75f) return;
        over = true;
        if (_pot->Size().y > 1.2f) {
            State(_lilyAnimController, _lilyRAC, "level40_lily_happy");
            Win(1.5f);
        } else {
            Show(_spills);
            levels::Sound("57_sut_tasma");
            levels::Sound("Lily - Sad");
            Res(1.5f);
        }
    }

private:
    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _milk);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _pot);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _spills);
    ZERBIN_FIELD(engine::Ref<Dragger>, _dragger);
};

ZERBIN_REGISTER_COMPONENT(Level57)
