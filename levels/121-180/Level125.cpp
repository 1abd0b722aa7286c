// Level 125: the rocket will not fly, so the target planet is dragged onto it instead; the
// asteroid drifting toward the rocket must not get there first.
#include "levels/LevelSupport.h"

class Level125 : public levels::Level {
    ZERBIN_LEVEL(Level125)
public:
    void Start() override {
        _rocket->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnRocket(other.GameObject()); });
        _targetPlanet->DragStartedEvent.Add([] { levels::Sound("Appear Uzun"); });
    }

private:
    void OnRocket(engine::GameObject& other) {
        if (over) return;
        if (other.CompareTag("Object")) {
            over = true;
            Show(_explosion);
            Res(0);
            levels::Sound("122_meteor_crash");
        } else if (other.CompareTag("Object2")) {
            over = true;
            Win(0.5f);
        }
    }

    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _rocket);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _explosion);
    ZERBIN_FIELD(engine::Ref<Dragger>, _targetPlanet);
};

ZERBIN_REGISTER_COMPONENT(Level125)
