// Level 39: Dr Worry's two empty circles, one above the other: a piece dropped into each fills
// it, and with both filled he is happy.
#include "levels/LevelSupport.h"

// Both triggers share one handler, which gets the circle that was hit, a reference to that
// circle's flag and the present value of the other's. The circles can be filled in either order:
// the second one finds the other flag set and goes on to the win.
class Level39 : public levels::Level {
    ZERBIN_LEVEL(Level39)
public:
    void Start() override {
        levels::Sound("Worry - Huh!");
        State(_drWorryAnimController, _drlevel39RAC, "level39_drworry_idle");
        _uppperCircle->OnTriggerEnter2d.Add(
            [this](engine::Collider2D& other) { OnCircleEnter(other, _uppperCircle, _upperDone, _lowerDone); });
        _lowerCircle->OnTriggerEnter2d.Add(
            [this](engine::Collider2D& other) { OnCircleEnter(other, _lowerCircle, _lowerDone, _upperDone); });
    }

private:
    void OnCircleEnter(engine::Collider2D& other, const engine::Ref<TriggerEmitter>& circle, bool& done,
                       bool otherDone) {
        if (!other.GameObject().CompareTag("Player")) return;
        other.GameObject().SetActive(false);
        // A filled circle stops listening, so it takes one piece and can't bring about a second
        // win.
        circle->SetEnabled(false);
        circle->GameObject().GetComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 1});
        done = true;
        // If the upper circle is filled first, `otherDone` is _lowerDone, still false, and it ends
        // here; the lower one then receives _upperDone as true.
        if (!otherDone) return;
        State(_drWorryAnimController, _drlevel39RAC, "level39_drworry_happy");
        levels::Sound("Worry - hmm");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drlevel39RAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _uppperCircle);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lowerCircle);
    bool _upperDone = false;
    bool _lowerDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level39)
