// Level 4: Lily's glasses have lost their lenses. Each lens dropped into an empty rim fills it;
// with both in place her speech balloon changes and she is happy.
#include "levels/LevelSupport.h"

class Level4 : public levels::Level {
    ZERBIN_LEVEL(Level4)
public:
    void Start() override {
        levels::Sound("Lily Thinking");
        OnDrop(circles, "Player", [this](std::size_t i, engine::GameObject& lens) { OnLens(i, lens); });
    }

private:
    // The rim takes the lens, shows it in full colour and takes nothing more.
    void OnLens(std::size_t i, engine::GameObject& lens) {
        levels::Sound("release yerlestirme");
        circles[i]->SetEnabled(false);
        Hide(lens);
        circles[i]->GameObject().GetComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 1});
        if (++cnt == 2) Done();
    }

    engine::Task<> Done() {
        Replace(speechBalloons[0], speechBalloons[1]);
        levels::Sound("Lily Yes!");
        co_await Wait(levels::Ms(_lilyAnimController->PlayHappyAndGetLength()), RealTime);
        _lilyAnimController->PlayIdleLookingAtUsRandom();
        Win(1);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::vector<engine::Ref<TriggerEmitter>>, circles);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, speechBalloons, 2);
    int cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level4)
