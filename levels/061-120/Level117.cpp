// Level 117: how many apples hang in the tree? Shaking the device brings them all down; the
// second answer is right only once they lie on the ground.
#include "levels/LevelSupport.h"

class Level117 : public levels::Level {
    ZERBIN_LEVEL(Level117)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level117_lily_thinking");
        _shakeDetector->onShake.Add([this] { ShakeApples(); });
        OnTap(_buttons, [this](std::size_t i) { Answer(i); });
        levels::Sound("Lily - Hmm");
    }

private:
    // Every shake event sends the apples to the ground again, each to a slightly different height.
    engine::Task<> ShakeApples() {
        _applesDown = true;
        for (const engine::Ref<engine::Transform>& apple : _apples)
            engine::DOMoveY(*apple, _pos->Position().y + engine::Random::Range(-0.13f, 0.13f), 1)
                .SetEase(engine::Ease::InSine);
        co_await Wait(800ms, RealTime);
        levels::Sound("117_dusen_elmalar");
    }

    void Answer(std::size_t i) {
        if (!Decide()) return;
        if (i == 1 && _applesDown) {
            State(_lilyAnimController, _lilyRAC, "level117_lily_happy");
            Win(0);
            levels::Sound("Lily - bilmis gulus AHA!");
        } else {
            Res(0);
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<ShakeDetector>, _shakeDetector);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _apples);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _pos);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _buttons, 2);
    bool _applesDown = false;
};

ZERBIN_REGISTER_COMPONENT(Level117)
