// Level 9: two carrots to pull up. The small one stops at its mark; pulling the big one up past
// its mark wins, and Lily cheers and claps.
#include "levels/LevelSupport.h"

class Level9 : public levels::Level {
    ZERBIN_LEVEL(Level9)
public:
    void Start() override {
        levels::Sound("Lily Thinking");
        _smallCarrot->DragStartedEvent.Add([] { levels::Sound("appear"); });
        _bigCarrot->DragStartedEvent.Add([] { levels::Sound("appear 2"); });
    }

    void Update() override {
        // The small carrot is stuck at its mark, also after the level has ended.
        if (_smallCarrot->Transform().Position().y > _smallMaxPos->Position().y) _smallCarrot->Interactable = false;
        if (over || _bigCarrot->Transform().Position().y <= _bigMaxPos->Position().y) return;
        over = true;
        _bigCarrot->Interactable = false;
        _lilyAnimController->Transform().SetLocalScale({1, 1, 0});
        Cheer();
        Win(1.5f);
    }

private:
    // Happy, then clapping, each for its clip's length in game time; then idle again.
    engine::Task<> Cheer() {
        const int happy = _lilyAnimController->PlayHappyAndGetLength();
        levels::Sound("Lily Wuhuhu");
        co_await Wait(levels::Ms(happy), GameTime);
        const int clapping = _lilyAnimController->PlayStandardAnimAndGetLength("lily_clapping");
        co_await Wait(levels::Ms(clapping), GameTime);
        _lilyAnimController->PlayIdleLookingAtUsRandom();
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(engine::Ref<Dragger>, _smallCarrot);
    ZERBIN_FIELD(engine::Ref<Dragger>, _bigCarrot);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _smallMaxPos);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bigMaxPos);
};

ZERBIN_REGISTER_COMPONENT(Level9)
