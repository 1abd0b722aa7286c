// Level 178: Lily is sad and Granny is angry with her. Cut the onion with the knife and bring
// the pieces to Lily: she cries, and Granny comes to hug her.
#include "levels/LevelSupport.h"

class Level178 : public levels::Level {
    ZERBIN_LEVEL(Level178)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level178_lily_sad");
        _grannyAnimController->PlayAnim("level178_granny_angry");
        OnDrop(_onion, "Object", [this](engine::GameObject&) { OnCut(); });
        OnDrop(_lily, "Object2", [this](engine::GameObject&) { OnCry(); });
    }

private:
    void OnCut() {
        Replace(_onion, _onionPieces);
        levels::Sound("178_knife");
    }

    // Lily cries once (the relay switches off), then Granny hugs her.
    engine::Task<> OnCry() {
        _lily->SetEnabled(false);
        State(_lilyAnimController, _lilyRAC, "level178_lily_crying");
        _grannyAnimController->PlayAnim("level178_granny_sad");
        levels::Sound("178_cry");
        co_await Wait(1500ms, RealTime);
        State(_lilyAnimController, _lilyRAC, "level178_lily_hugging");
        _grannyAnimController->Transform().SetPosition(_grannyLastPos->Position());
        _grannyAnimController->PlayAnim("level178_granny_hugging");
        Win(1.5f);
        levels::Sound("178_granny_sad");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<GrannyAnimController>, _grannyAnimController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _onion);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _onionPieces);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lily);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _grannyLastPos);
};

ZERBIN_REGISTER_COMPONENT(Level178)
