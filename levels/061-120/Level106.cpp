// Level 106: chickens on the scale weigh 10, 15 or 25 and go back; the turkey breaks it.
#include "levels/LevelSupport.h"

// Whatever enters the scale's trigger is sorted by its tag, taken out of the player's hand and
// centred on the scale. A chicken goes on to Weigh(), which shows a number and returns it, so the
// level stays open; the "Player" object goes to Break(), which wins. over closes the scale as soon
// as Break() starts.
class Level106 : public levels::Level {
    ZERBIN_LEVEL(Level106)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level106_lily_thinking");
        State(_tikiAnimController, _tikiRAC, "level106_tiki_idle");
        _weigher->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnWeigh(other.GameObject()); });
    }

private:
    void OnWeigh(engine::GameObject& thing) {
        if (over) return;
        const char* weight = WeightOf(thing);
        // Anything that is neither the "Player" nor a tagged chicken is turned away before it is
        // moved or its drag is touched.
        if (!thing.CompareTag("Player") && weight == nullptr) return;
        Dragger* dragger = thing.GetComponent<Dragger>();
        if (dragger != nullptr) {
            dragger->Interactable = false;
            dragger->Dragging = false;
        }
        const engine::Vector3 at = _weigher->Transform().Position();
        // Only x and y are taken from the scale; keeping its own z leaves the object's depth
        // unchanged.
        thing.Transform().SetPosition({at.x, at.y, thing.Transform().Position().z});
        if (thing.CompareTag("Player"))
            Break();
        else
            Weigh(engine::Ref<Dragger>(dragger), weight);
    }

    // The result points to a string literal, which lives as long as the program, so Weigh() may
    // hold it in a coroutine. Null means not a chicken: "Object2" gives "15", "Player" gives null.
    static const char* WeightOf(const engine::GameObject& thing) {
        if (thing.CompareTag("Object")) return "10";
        if (thing.CompareTag("Object2")) return "15";
        if (thing.CompareTag("Object3")) return "25";
        return nullptr;
    }

    engine::Task<> Break() {
        // Set before the wait, so nothing else is weighed in the second before the scale breaks.
        over = true;
        co_await Wait(1000ms, RealTime);
        Replace(_weigher, _weigherBroken);
        State(_lilyAnimController, _lilyRAC, "level106_lily_surprised");
        State(_tikiAnimController, _tikiRAC, "level106_tiki_sad");
        Win(1.5f);
        levels::Sound("106_break");
        co_await Wait(500ms, RealTime);
        levels::Sound("Lily - Sad");
    }

    // The chicken shows its weight and goes back; whichever goes back last writes "0".
    engine::Task<> Weigh(engine::Ref<Dragger> chicken, const char* weight) {
        _text->SetText(weight);
        levels::Sound("106_Chicken");
        co_await Wait(1500ms, RealTime);
        // The chicken may have gone during the 1.5 s, so the reference is tested before it is
        // used.
        if (!chicken) co_return;
        chicken->ResetPosition();
        chicken->Interactable = true;
        _text->SetText("0");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _weigher);
    ZERBIN_FIELD(engine::Ref<engine::TextLabel>, _text);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _weigherBroken);
};

ZERBIN_REGISTER_COMPONENT(Level106)
