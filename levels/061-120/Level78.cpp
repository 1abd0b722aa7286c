// Level 78: Lily cannot open the pickle jar. The bowl must be put under the jar first; then the
// hammer breaks the jar and the pickles fall into the bowl (win); without the bowl they spill.
#include "levels/LevelSupport.h"

class Level78 : public levels::Level {
    ZERBIN_LEVEL(Level78)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level78_lily_opening_jar");
        OnDrop(_fullJar, "Object", [this](engine::GameObject& hammer) { OnJarHit(hammer); });
        OnDrop(_bowlPos, "Object2", [this](engine::GameObject& bowl) { OnBowlPlaced(bowl); });
        levels::Sound("lily_effort");
        StillStruggling();
    }

private:
    engine::Task<> StillStruggling() {
        co_await Wait(3s, GameTime);
        if (!over) levels::Sound("Lily_effort2");
    }

    void OnBowlPlaced(engine::GameObject& bowl) {
        bowl.GetComponent<Dragger>()->Interactable = false;
        bowl.Transform().SetPosition(_bowlPos->Transform().Position());
        _bowlDone = true;
    }

    // The hit decides at once by whether the bowl stands under the jar; later entries, also of
    // the hammer knocking in and out of the jar's trigger, are ignored.
    engine::Task<> OnJarHit(engine::GameObject& hammer) {
        if (over) co_return;
        over = true;
        bool bowlReady = _bowlDone;
        Dragger& dragger = *hammer.GetComponent<Dragger>();
        dragger.AutoResetPosOnRelease = false;
        dragger.Interactable = false;
        dragger.Dragging = false;
        hammer.Transform().SetPosition(_fullJar->Transform().Position() + engine::Vector3{0.8f, -0.3f, 0});
        ExtensionMethods::DoHit(hammer.Transform(), 0.7f);
        co_await Wait(700ms, RealTime);
        dragger.ResetPosition();
        Replace(_fullJar, _brokenJar);
        Show(_water);
        levels::Sound("78_broken");
        levels::Sound("Lily_huh");
        if (!bowlReady) {
            Show(_pickles);
            State(_lilyAnimController, _lilyRAC, "level78_lily_fail");
            Res(1);
            co_return;
        }
        Show(_bowlPickles);
        State(_lilyAnimController, _lilyRAC, "level78_lily_happy");
        Win(1.5f);
        co_await Wait(500ms, RealTime);
        levels::Sound("Lily - mutlu gulme");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _fullJar);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _brokenJar);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _pickles);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bowlPickles);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _water);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bowlPos);
    bool _bowlDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level78)
