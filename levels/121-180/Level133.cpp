// Level 133: three Lilys stand under two clouds. With both clouds dragged aside the sun shows
// the middle Lily's shadow; tapping it wins, tapping either other shadow fails.
#include <cmath>

#include "levels/LevelSupport.h"

class Level133 : public levels::Level {
    ZERBIN_LEVEL(Level133)
public:
    void Start() override {
        for (auto& lily : _lilyAnimControllers) State(lily, _lilyRAC, "level133_lily_confused");
        OnTap(_middleShadow, [this] { OnMiddle(); });
        OnTap(_leftShadow, [this] { OnSide(); });
        OnTap(_rightShadow, [this] { OnSide(); });
        Greet();
    }

    // A cloud counts as moved aside once it has been more than 0.75 from the middle, even
    // when it is dragged back later.
    void Update() override {
        if (!_done1 && std::abs(_cloud1->Transform().Position().x) > 0.75f) {
            _done1 = true;
            if (_done2) SunStep();
        }
        if (!_done2 && std::abs(_cloud2->Transform().Position().x) > 0.75f) {
            _done2 = true;
            if (_done1) SunStep();
        }
    }

private:
    engine::Task<> Greet() {
        co_await Wait(1s, GameTime);
        levels::Sound("Lily - Hmm");
    }

    void SunStep() {
        Show(_middleShadow);
        State(_lilyAnimControllers[1], _lilyRAC, "level133_lily_confused");
        levels::Sound("Cicek acarken");
    }

    // The first shadow tapped decides; later taps change nothing.
    void OnMiddle() {
        if (!Decide()) return;
        for (auto& lily : _lilyAnimControllers) State(lily, _lilyRAC, "level133_lily_happy");
        Win(0);
    }

    void OnSide() {
        if (!Decide()) return;
        Res(0);
    }

    ZERBIN_FIELD(std::vector<engine::Ref<LilyAnimController>>, _lilyAnimControllers, 3);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<Dragger>, _cloud1);
    ZERBIN_FIELD(engine::Ref<Dragger>, _cloud2);
    ZERBIN_FIELD(engine::Ref<Toucher>, _middleShadow);
    ZERBIN_FIELD(engine::Ref<Toucher>, _leftShadow);
    ZERBIN_FIELD(engine::Ref<Toucher>, _rightShadow);
    bool _done1 = false;
    bool _done2 = false;
};

ZERBIN_REGISTER_COMPONENT(Level133)
