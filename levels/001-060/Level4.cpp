// Level 4: Lily's glasses have lost their lenses. Each lens dropped into an empty rim fills it;
// with both in place her speech balloon changes and she is happy.
#include "levels/LevelSupport.h"

class Level4 : public LevelBase {
    ZERBIN_COMPONENT(Level4)
public:
    void Start() override {
        levels::Sound("Lily Thinking");
        for (std::size_t i = 0; i < circles.size(); ++i)
            circles[i]->OnTriggerEnter2d.Add([this, i](engine::Collider2D& other) { OnCircle(i, other); });
    }

    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("circles", circles);
        f("speechBalloons", speechBalloons);
    }

private:
    void OnCircle(std::size_t i, engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Player")) return;
        levels::Sound("release yerlestirme");
        circles[i]->SetEnabled(false);
        other.GameObject().SetActive(false);
        circles[i]->GameObject().GetComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 1});
        if (++cnt == 2) Done();
    }

    engine::Task<> Done() {
        ExtensionMethods::ReplaceWith(speechBalloons[0], speechBalloons[1]);
        levels::Sound("Lily Yes!");
        co_await engine::Delay(_lilyAnimController->PlayHappyAndGetLength());
        _lilyAnimController->PlayIdleLookingAtUsRandom();
        Win(1);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::vector<engine::Ref<TriggerEmitter>> circles;
    std::vector<engine::Ref<engine::GameObject>> speechBalloons;
    int cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level4)
