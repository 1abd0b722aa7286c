// Level 151: Bobba will not give up the blue donut while he holds his plate. Dragging the plate
// down onto the table makes it grow with the perspective; once it lies there, the blue donut
// can be tapped.
#include "levels/LevelSupport.h"

class Level151 : public levels::Level {
    ZERBIN_LEVEL(Level151)
public:
    void Start() override {
        State(_lilyAnimController, _lily86RAC, "level86_lily_thinking");
        State(_bubbaAnimController, _bubbaRAC, "level151_bobba_sitting_happy");
        _lastX = _plateBubba->Transform().LocalScale().x;
        _plateBubba->DragStartedEvent.Add([this] { OnDragStarted(); });
        _plateBubba->DragEndedEvent.Add([this] { OnDragEnded(); });
        OnDrop(_tablePlateTrigger, "Object", [this](engine::GameObject&) { OnTablePlace(); });
        OnTap(_blueDonut, [this] { OnBlueDonut(); });
    }

    // The plate's perspective: the nearer the table (lower on the screen), the bigger.
    void Update() override {
        const float tableY = _tablePlateTrigger->Transform().Position().y;
        const float plateY = _plateBubba->Transform().Position().y;
        const float s = std::clamp((tableY + 3 - plateY) / 2.73f + 0.5f, 0.3f, 1.6f);
        _plateBubba->Transform().SetLocalScale({s, s, 1});
        if (!_appearPlayed && s > _lastX) {
            _appearPlayed = true;
            PlaySoundConsecutively({"Appear Uzun"}, _cts.Token());
        }
        _lastX = s;
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    void OnDragStarted() {
        State(_bubbaAnimController, _bubbaRAC, "level151_bobba_sitting_scared");
        levels::Sound("Bobba shocked");
        levels::Sound("151-donut fall");
    }

    void OnDragEnded() {
        State(_bubbaAnimController, _bubbaRAC, "level151_bobba_sitting_happy");
        _cts.Cancel();
    }

    // The plate is set down on the table: it stays there (its release is no longer taken, so
    // Bobba keeps his scared look) and the blue donut can be taken.
    void OnTablePlace() {
        _plateBubba->Interactable = false;
        _plateBubba->Transform().SetPosition(_tablePlateTrigger->Transform().Position());
        _blueDonut->Interactable = true;
        _blueDonut->GameObject().GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
        levels::Sound("release yerlestirme");
    }

    void OnBlueDonut() {
        State(_lilyAnimController, _lilyRAC, "level151_lily_happy");
        levels::Sound("Lily - bilmis gulus AHA!");
        Win(0.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily86RAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _tablePlateTrigger);
    ZERBIN_FIELD(engine::Ref<Dragger>, _plateBubba);
    ZERBIN_FIELD(engine::Ref<Toucher>, _blueDonut);
    engine::CancellationTokenSource _cts;
    float _lastX = 0;
    bool _appearPlayed = false;
};

ZERBIN_REGISTER_COMPONENT(Level151)
