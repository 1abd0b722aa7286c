// Level 189: which of these is the biggest? The small sun in the sky is; tapping it wins, tapping
// any other object loses.
#include "levels/LevelSupport.h"

class Level189 : public levels::Level {
    ZERBIN_LEVEL(Level189)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC117, "level117_lily_thinking");
        levels::Sound("Lily - Hmm");
        OnTap(_sun, [this] { RightAnswer(); });
        OnTap(_objects, [this](std::size_t) { WrongAnswer(); });
    }

private:
    void RightAnswer() {
        if (!Decide()) return;
        State(_lilyAnimController, _lilyRAC117, "level117_lily_happy");
        Win(0);
        levels::Sound("Lily - kikirdeme");
    }

    void WrongAnswer() {
        if (!Decide()) return;
        Res(0);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC117);
    ZERBIN_FIELD(engine::Ref<Toucher>, _sun);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _objects, 1);
};

ZERBIN_REGISTER_COMPONENT(Level189)
