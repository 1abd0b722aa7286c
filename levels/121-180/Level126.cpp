// Level 126: three waves of asteroids fly across the centre of the screen, each faster than the
// last; the rocket is dragged through them and landed on the target planet.
#include "levels/LevelSupport.h"

class Level126 : public levels::Level {
    ZERBIN_LEVEL(Level126)
public:
    void Start() override { Waves(); }

private:
    // The waves, launched one asteroid after another; no asteroid is launched once decided.
    engine::Task<> Waves() {
        _rocket->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnRocket(other); });
        const engine::Vector3 bg = _bg->Position();
        _bgPosition = {bg.x, bg.y, -3};
        _startPositions.clear();
        for (const auto& asteroid : _asteroids) _startPositions.push_back(asteroid->Position());

        for (std::size_t i = 0; i < _asteroids.size() && !over; ++i) {
            engine::DOMove(*_asteroids[i], Mirror(i), 5);
            levels::Sound("126_Meteor_Whoosh");
            co_await Wait(1000ms, RealTime);
        }
        co_await Wait(2000ms, RealTime);
        co_await Wave(3, 500ms);
        co_await Wait(1000ms, RealTime);
        co_await Wave(2, 400ms);
    }

    // A wave after the first: each asteroid from its start again, across in `seconds`.
    engine::Task<> Wave(float seconds, std::chrono::milliseconds gap) {
        for (std::size_t i = 0; i < _asteroids.size() && !over; ++i) {
            _asteroids[i]->SetPosition(_startPositions[i]);
            engine::DOMove(*_asteroids[i], Mirror(i), seconds);
            levels::Sound("126_Meteor_Whoosh");
            co_await Wait(gap, RealTime);
        }
    }

    // The point opposite the asteroid's start across the centre, on all three coordinates.
    engine::Vector3 Mirror(std::size_t i) const { return _bgPosition + (_bgPosition - _startPositions[i]); }

    void OnRocket(engine::Collider2D& other) {
        if (over) return;
        engine::GameObject& hit = other.GameObject();
        if (hit.CompareTag("Object")) {
            over = true;
            Hide(hit);
            _explosion->Transform().SetParent(nullptr, true);
            Show(_explosion);
            Hide(_rocket);
            Res(0);
            levels::Sound("122_meteor_crash");
        } else if (hit.CompareTag("Object2")) {
            over = true;
            engine::Transform& rocket = _rocket->Transform();
            rocket.GameObject().GetComponent<Dragger>()->Interactable = false;
            const engine::Vector3 planet = other.Transform().Position();
            engine::DOMove(rocket, {planet.x, planet.y, rocket.Position().z}, 1.5f).SetEase(engine::Ease::Linear);
            engine::DOScale(rocket, 0, 1.5f).SetEase(engine::Ease::Linear);
            Win(2.5f);
            levels::Sound("126_roket_inis");
        }
    }

    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bg);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _asteroids);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _rocket);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _explosion);
    std::vector<engine::Vector3> _startPositions;
    engine::Vector3 _bgPosition;
};

ZERBIN_REGISTER_COMPONENT(Level126)
