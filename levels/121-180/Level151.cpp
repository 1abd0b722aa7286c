// Level 151: Bobba will not give up the blue donut while he holds his plate. Dragging the plate
// down onto the table makes it grow with the perspective; once it lies there, the blue donut
// can be tapped.
#include "levels/LevelSupport.h"

class Level151 : public LevelBase {
    ZERBIN_COMPONENT(Level151)
public:
    void Start() override {
        _lilyAnimController->PlayStandardAnim(_lily86RAC, "level86_lily_thinking");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level151_bobba_sitting_happy");
        _lastX = _plateBubba->Transform().LocalScale().x;
        _plateBubba->DragStartedEvent.Add([this] { OnDragStarted(); });
        _plateBubba->DragEndedEvent.Add([this] { OnDragEnded(); });
        _tablePlateTrigger->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnTablePlace(other); });
        _blueDonut->onPress.Add([this] { OnBlueDonut(); });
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

    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_lily86RAC", _lily86RAC);
        f("_bubbaAnimController", _bubbaAnimController);
        f("_bubbaRAC", _bubbaRAC);
        f("_tablePlateTrigger", _tablePlateTrigger);
        f("_plateBubba", _plateBubba);
        f("_blueDonut", _blueDonut);
    }

private:
    void OnDragStarted() {
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level151_bobba_sitting_scared");
        levels::Sound("Bobba shocked");
        levels::Sound("151-donut fall");
    }

    void OnDragEnded() {
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level151_bobba_sitting_happy");
        _cts.Cancel();
    }

    // The plate is set down on the table: it stays there (its release is no longer taken, so
    // Bobba keeps his scared look) and the blue donut can be taken.
    void OnTablePlace(engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Object")) return;
        _plateBubba->Interactable = false;
        _plateBubba->Transform().SetPosition(_tablePlateTrigger->Transform().Position());
        _blueDonut->Interactable = true;
        _blueDonut->GameObject().GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
        levels::Sound("release yerlestirme");
    }

    void OnBlueDonut() {
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level151_lily_happy");
        levels::Sound("Lily - bilmis gulus AHA!");
        Win(0.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    std::shared_ptr<engine::AnimatorController> _lily86RAC;
    engine::Ref<BobbaAnimController> _bubbaAnimController;
    std::shared_ptr<engine::AnimatorController> _bubbaRAC;
    engine::Ref<TriggerEmitter> _tablePlateTrigger;
    engine::Ref<Dragger> _plateBubba;
    engine::Ref<Toucher> _blueDonut;
    engine::CancellationTokenSource _cts;
    float _lastX = 0;
    bool _appearPlayed = false;
};

ZERBIN_REGISTER_COMPONENT(Level151)
