// Lily is thinking. Painting the thing in the bucket changes only its look; the trumpet makes
// her play, which brings the black bird.
#include "levels/LevelSupport.h"

class Level162 : public LevelBase {
    ZERBIN_COMPONENT(Level162)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_paintBucket", _paintBucket);
        f("_lily", _lily);
        f("_lilyTrumphet", _lilyTrumphet);
        f("_blackBird", _blackBird);
    }

    void Start() override {
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level162_lily_idle");
        _paintBucket->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnPaint(other); });
        _lily->OnTriggerEnter2d.Add([this](engine::Collider2D& other) {
            if (!other.GameObject().CompareTag("Object")) return;
            OnTrumpet(engine::Ref<engine::GameObject>(other.GameObject()));
        });
        levels::Sound("Lily Thinking");
    }

private:
    void OnPaint(engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Object2")) return;
        _paintBucket->SetEnabled(false);
        other.GameObject().Transform().GetChild(0)->GameObject().SetActive(true);
    }

    engine::Task<> OnTrumpet(engine::Ref<engine::GameObject> trumpet) {
        ExtensionMethods::ReplaceWith(trumpet, _lilyTrumphet);
        _lilyAnimController->PlayAnimOnce(_lilyRAC, "level162_lily_instrument", _lilyRAC, "level162_lily_idle");
        levels::Sound("144_trumpet");
        co_await engine::Delay(1000);
        _blackBird->SetActive(true);
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    engine::Ref<TriggerEmitter> _paintBucket;
    engine::Ref<TriggerEmitter> _lily;
    engine::Ref<engine::GameObject> _lilyTrumphet;
    engine::Ref<engine::GameObject> _blackBird;
};

ZERBIN_REGISTER_COMPONENT(Level162)
