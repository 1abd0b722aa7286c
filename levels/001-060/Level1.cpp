// Level 1: four flowers and a sun. Dragging the sun into the sky opens the flowers and the
// third one grows largest; tapping it then wins. Any other flower, or the third one before the
// flowers have opened, fails.
#include "levels/LevelSupport.h"

class Level1 : public LevelBase {
    ZERBIN_COMPONENT(Level1)
public:
    void Start() override {
        flowers[0]->onPress.Add([this] { OnWrongFlower(); });
        flowers[1]->onPress.Add([this] { OnWrongFlower(); });
        flowers[2]->onPress.Add([this] { OnRightFlower(); });
        flowers[3]->onPress.Add([this] { OnWrongFlower(); });
        trigEmitter->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnSunEnter(other); });
        sun->DragStartedEvent.Add([] { levels::Sound("Appear Uzun"); });
    }

    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("flowers", flowers);
        f("trigEmitter", trigEmitter);
        f("sun", sun);
        f("flowerOpen", flowerOpen);
    }

private:
    void OnSunEnter(engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Player")) return;
        sun->Interactable = false;
        OpenFlowers();
    }

    // The flowers open a second after the sun is up; they count as open half a second later.
    engine::Task<> OpenFlowers() {
        co_await engine::Delay(1000);
        for (std::size_t i = 0; i < flowers.size(); ++i) {
            engine::Transform& t = flowers[i]->Transform();
            flowers[i]->GameObject().GetComponent<engine::SpriteRenderer>()->SetSprite(flowerOpen);
            t.SetLocalScale({0.2f, 0.2f, 0});
            engine::DOScale(t, i == 2 ? 1.0f : engine::Random::Range(0.5f, 0.7f), 1.0f);
        }
        levels::Sound("Cicek acarken");
        co_await engine::Delay(500);
        _flowersReady = true;
    }

    void OnWrongFlower() {
        if (over) return;
        over = true;
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level1_lily_wrong");
        Res(0);
    }

    void OnRightFlower() {
        if (over) return;
        over = true;
        if (_flowersReady) {
            levels::Sound("Lily Yes!");
            _lilyAnimController->PlayStandardAnim(_lilyRAC, "level1_lily_happy");
            Win(0);
        } else {
            _lilyAnimController->PlayStandardAnim(_lilyRAC, "level1_lily_wrong");
            Res(0);
        }
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    std::vector<engine::Ref<Toucher>> flowers;
    engine::Ref<TriggerEmitter> trigEmitter;
    engine::Ref<Dragger> sun;
    std::shared_ptr<engine::Sprite> flowerOpen;
    bool _flowersReady = false;
};

ZERBIN_REGISTER_COMPONENT(Level1)
