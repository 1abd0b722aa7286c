// Gymmy wants to do pull-ups on a bar held by two loose screws. Each screw is tightened by
// three swipes, one turn at a time; tapping Gymmy decides: with both screws tight he does his
// pull-ups and wins, else the bar gives way and he falls.
#include "levels/LevelSupport.h"

class Level167 : public levels::Level {
    ZERBIN_LEVEL(Level167)
public:
    void Start() override {
        _gymmyAnimController->PlayAnim("level167_gimmy_idle");
        OnTap(_gymmy, [this] { OnGymmy(); });
        FirstOption(*_screwLeft).Add([this] { TurnScrew(_screwLeft, -0.12f, _cntLeft); });
        FirstOption(*_screwRight).Add([this] { TurnScrew(_screwRight, 0.12f, _cntRight); });
    }

private:
    // The event of a screw's first swipe option (the scene gives each screw its direction).
    static engine::SerializedEvent<>& FirstOption(Swiper& screw) {
        if (screw.swipeOptions.empty()) throw std::runtime_error("Level167: a screw has no swipe option");
        return screw.swipeOptions[0].onSwiped;
    }

    // One turn: the screw goes a little deeper while it turns; it takes no swipe meanwhile,
    // and none at all after its third turn.
    engine::Task<> TurnScrew(engine::Ref<Swiper> screw, float dx, int& count) {
        screw->Interactable = false;
        engine::Transform& t = screw->Transform();
        engine::DOMoveX(t, dx, 1.2f).SetRelative().SetEase(engine::Ease::Linear);
        engine::DORotate(t, {70, 0, 0}, 0.6f).SetEase(engine::Ease::Linear);
        co_await Wait(600ms, RealTime);
        engine::DORotate(t, {0, 0, 0}, 0.6f).SetEase(engine::Ease::Linear);
        co_await Wait(600ms, RealTime);
        ++count;
        if (count <= 2) screw->Interactable = true;
    }

    engine::Task<> OnGymmy() {
        _gymmy->Interactable = false;
        engine::Transform& gymmy = _gymmy->Transform();
        const engine::Vector3 start = gymmy.Position();
        gymmy.SetPosition(_pullUpPos->Position());
        const int pullUps = _gymmyAnimController->PlayAnimAndGetLength("level167_gimmy_pull_ups");
        for (const engine::Ref<engine::GameObject>& finger : _fingers) Show(finger);
        if (_cntLeft == 3 && _cntRight == 3) {
            co_await Wait(levels::Ms(3 * pullUps), RealTime);
            for (const engine::Ref<engine::GameObject>& finger : _fingers) Hide(finger);
            engine::DOMove(gymmy, start, 1).SetEase(engine::Ease::InSine);
            co_await Wait(1000ms, RealTime);
            _gymmyAnimController->PlayAnim("level167_gimmy_idle");
            Win(1.4f);
        } else {
            co_await Wait(levels::Ms(pullUps), RealTime);
            for (const engine::Ref<engine::GameObject>& finger : _fingers) Hide(finger);
            const int fall = _gymmyAnimController->PlayAnimAndGetLength("level167_gimmy_fall");
            engine::DOMove(gymmy, start, 1).SetEase(engine::Ease::InSine);
            engine::DOMoveY(*_longBar, -4, 1).SetRelative().SetEase(engine::Ease::InSine);
            engine::DORotate(*_longBar, {0, 0, 15}, 1).SetEase(engine::Ease::InSine);
            co_await Wait(levels::Ms(levels::LengthLess(fall, 50)), RealTime);
            const int landing = _gymmyAnimController->PlayAnimAndGetLength("level167_gimmy_fall_before_ground");
            co_await Wait(levels::Ms(levels::LengthLess(landing, 50)), RealTime);
            _gymmyAnimController->PlayAnim("level167_gimmy_on_the_ground");
            Res(0.5f);
        }
    }

    ZERBIN_FIELD(engine::Ref<GymmyAnimController>, _gymmyAnimController);
    ZERBIN_FIELD(engine::Ref<Toucher>, _gymmy);
    ZERBIN_FIELD(engine::Ref<Swiper>, _screwLeft);
    ZERBIN_FIELD(engine::Ref<Swiper>, _screwRight);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _pullUpPos);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _longBar);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _fingers);
    int _cntLeft = 0;
    int _cntRight = 0;
};

ZERBIN_REGISTER_COMPONENT(Level167)
