// Level 183: Lily ponders a sleeping dog beside some cats. Each tap opens the dog's eyes a
// step; the fourth wakes it barking, the cats hiss back, the dog ends up scared and Lily laughs.
#include "levels/LevelSupport.h"

class Level183 : public levels::Level {
    ZERBIN_LEVEL(Level183)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC101, "level101_lily_thinking");
        levels::Sound("Lily - Hmm");
        OnTap(_dog, [this] { return OnDog(); });
    }

private:
    // The dog is locked while a step plays, so taps never overlap.
    engine::Task<> OnDog() {
        _dog->Interactable = false;
        if (_cnt == 3) {
            Replace(_dog, _dogBarking);
            State(_lilyAnimController, _lilyRAC112, "level112_lily_scared");
            levels::Sound("183_dog");
            co_await Wait(500ms, RealTime);
            Replace(_cats[0], _cats[1]);
            engine::DOMoveX(_cats[1]->Transform(), -1.3f, 1).SetRelative();
            co_await Wait(800ms, RealTime);
            levels::Sound("Angry cat");
            co_await Wait(500ms, RealTime);
            Replace(_dogBarking, _dogScared);
            State(_lilyAnimController, _lilyRAC118, "level118_lily_laugh");
            Win(1.5f);
            levels::Sound("Lily - kikirdeme");
            co_return;
        }
        Replace(_dogEyes[_cnt], _dogEyes[_cnt + 1]);
        ++_cnt;
        levels::Sound("pops");
        co_await Wait(500ms, RealTime);
        _dog->Interactable = true;
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC101);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC112);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC118);
    ZERBIN_FIELD(engine::Ref<Toucher>, _dog);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _dogEyes, 4);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _dogBarking);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _cats, 2);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _dogScared);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level183)
