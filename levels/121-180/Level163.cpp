// Lily is thinking and the answer is hidden: each tap on Lily makes her answer balloon more
// visible, and the third tap shows it whole and wins.
#include "levels/LevelSupport.h"

class Level163 : public levels::Level {
    ZERBIN_LEVEL(Level163)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level163_lily_thinking");
        OnTap(_lily, [this] { OnLily(); });
    }

private:
    void OnLily() {
        if (over) return;
        ++_cnt;
        fadeAmount = _cnt == 1 ? 0.07f : _cnt == 2 ? 0.5f : 1.0f;
        for (const engine::Ref<engine::SpriteRenderer>& part : _answerBalloon) engine::DOFade(*part, fadeAmount, 1);
        if (_cnt == 3) {
            over = true;
            Win(1.5f);
        }
        levels::Sound("plop");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _lily);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::SpriteRenderer>>, _answerBalloon, 1);
    int _cnt = 0;
    float fadeAmount = 0;
};

ZERBIN_REGISTER_COMPONENT(Level163)
