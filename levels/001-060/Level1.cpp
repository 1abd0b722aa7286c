// Level 1: four flowers and a sun. Dragging the sun into the sky opens the flowers and the
// third one grows largest; tapping it then wins. Any other flower, or the third one before the
// flowers have opened, fails.
#include "levels/LevelSupport.h"

class Level1 : public levels::Level {
    ZERBIN_LEVEL(Level1)
public:
    void Start() override {
        OnTap(flowers, [this](std::size_t i) { OnFlower(i); });
        OnDrop(trigEmitter, "Player", [this](engine::GameObject&) { OnSunUp(); });
        sun->DragStartedEvent.Add([] { levels::Sound("Appear Uzun"); });
    }

private:
    // The flowers open a second after the sun is up; they count as open half a second later.
    engine::Task<> OnSunUp() {
        sun->Interactable = false;
        co_await Wait(1000ms, RealTime);
        for (std::size_t i = 0; i < flowers.size(); ++i) {
            engine::Transform& t = flowers[i]->Transform();
            t.GameObject().GetComponent<engine::SpriteRenderer>()->SetSprite(flowerOpen);
            t.SetLocalScale({0.2f, 0.2f, 0});
            engine::DOScale(t, i == 2 ? 1.0f : engine::Random::Range(0.5f, 0.7f), 1.0f);
        }
        levels::Sound("Cicek acarken");
        co_await Wait(500ms, RealTime);
        _flowersReady = true;
    }

    // Flower 2 wins once the flowers are open; any other tap fails.
    void OnFlower(std::size_t i) {
        if (!Decide()) return;
        if (i == 2 && _flowersReady) {
            levels::Sound("Lily Yes!");
            State(_lilyAnimController, _lilyRAC, "level1_lily_happy");
            Win(0);
        } else {
            State(_lilyAnimController, _lilyRAC, "level1_lily_wrong");
            Res(0);
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, flowers, 4);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, trigEmitter);
    ZERBIN_FIELD(engine::Ref<Dragger>, sun);
    ZERBIN_FIELD(std::shared_ptr<engine::Sprite>, flowerOpen);
    bool _flowersReady = false;
};

ZERBIN_REGISTER_COMPONENT(Level1)
