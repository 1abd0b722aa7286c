// Level 70: Tiki tries to catch a butterfly. While the flower is dragged the butterfly follows
// it; the flower brought to the jar catches the butterfly.
#include "levels/LevelSupport.h"

class Level70 : public levels::Level {
    ZERBIN_LEVEL(Level70)
public:
    void Start() override {
        State(_drAnimController, _drRAC, "level59_drworry_sad");
        State(_tikiAnimController, _tikiRAC, "level70_tiki_catching_butterfly");
        _butterflyAnimController->PlayIdle();
        _flower->DragStartedEvent.Add([this] { _butterflyAnimController->PlayFly(); });
        OnDrop(_jar, "Object", [this](engine::GameObject&) { Catch(); });
        levels::Sound("33_Lily kardes gulme");
    }

    // A fixed fraction of the way each frame, so it follows faster at higher frame rates.
    void Update() override {
        if (!_flower->Dragging) return;
        const engine::Vector3 p = _butterfly->Position();
        const engine::Vector3 target = _flower->Transform().Position();
        _butterfly->SetPosition(p + (target - p) * 0.05f);
    }

private:
    void Catch() {
        if (!Decide()) return;
        Replace(_flower, _jarInside);
        Hide(_butterfly);
        State(_tikiAnimController, _tikiRAC, "level70_tiki_happy");
        State(_drAnimController, _drRAC, "level59_drworry_happy");
        Win(1.5f);
        levels::Sound("plop");
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<ButterflyAnimController>, _butterflyAnimController);
    ZERBIN_FIELD(engine::Ref<Dragger>, _flower);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _butterfly);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _jar);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _jarInside);
};

ZERBIN_REGISTER_COMPONENT(Level70)
