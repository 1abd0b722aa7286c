// Level 77: Jenny plays ball. A tap on her serves; the ball then flies between two landing points
// four times, and she must be dragged under it each time; after the fourth return she catches it.
#include "levels/LevelSupport.h"

class Level77 : public levels::Level {
    ZERBIN_LEVEL(Level77)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level77_jenny_idle");
        _jennyBallSp = _jennyBall->Transform().LocalPosition();
        _jennyDragger->SetEnabled(false);
        OnTap(_jennyToucher, [this] { Serve(); });
    }

    // Jenny faces the side of the court she stands on (x of exactly 0 faces left).
    void Update() override {
        engine::Transform& jenny = _jennyAnimController->Transform();
        jenny.SetLocalScale(jenny.Position().x > 0 ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 0});
    }

private:
    engine::Task<> Serve() {
        _jennyToucher->Interactable = false;
        _jennyDragger->SetEnabled(true);
        co_await Rally();
    }

    void Throw(const engine::Ref<engine::Transform>& to) {
        engine::DOJump(*_ball, to->Position(), 2, 1, 2).SetEase(engine::Ease::Linear);
        levels::Sound("77_ball");
    }

    // Whether Jenny stands in `zone`, tested with her x and y.
    bool Stands(const engine::Ref<engine::Collider2D>& zone) const {
        engine::Vector3 at = _jennyAnimController->Transform().Position();
        return zone->OverlapPoint({at.x, at.y});
    }

    // Each check comes 1.4 s into a 2 s flight: Jenny must be under the landing point by then.
    engine::Task<> Rally() {
        State(_jennyAnimController, _jennyRAC, "level77_jenny_hit");
        engine::DOJump(_jennyBall->Transform(), _ball->Position(), 1, 1, 0.6f).SetEase(engine::Ease::Linear);
        co_await Wait(600ms, RealTime);
        Replace(_jennyBall, _ball);
        Throw(_ballPos2);
        co_await Wait(400ms, RealTime);
        State(_jennyAnimController, _jennyRAC, "level77_jenny_idle");
        co_await Wait(1000ms, RealTime);

        struct Return {
            const engine::Ref<engine::Collider2D>* zone;
            const engine::Ref<engine::Transform>* to;
            std::chrono::milliseconds last;
        };
        const Return returns[] = {{&_jennyPos2, &_ballPos1, 1000ms},
                                  {&_jennyPos1, &_ballPos2, 1000ms},
                                  {&_jennyPos2, &_ballPos1, 1600ms}};
        for (const Return& r : returns) {
            if (!Stands(*r.zone)) {
                Res(0);
                co_return;
            }
            State(_jennyAnimController, _jennyRAC, "level77_jenny_hit");
            co_await Wait(600ms, RealTime);
            State(_jennyAnimController, _jennyRAC, "level77_jenny_idle");
            Throw(*r.to);
            co_await Wait(400ms, RealTime);
            State(_jennyAnimController, _jennyRAC, "level77_jenny_idle");
            co_await Wait(r.last, RealTime);
        }

        _jennyDragger->Interactable = false;
        if (Stands(_jennyPos1)) {
            _jennyBall->Transform().SetLocalPosition(_jennyBallSp);
            Replace(_ball, _jennyBall);
            State(_jennyAnimController, _jennyRAC, "level77_jenny_happy");
            levels::Sound("77_bounce");
            Win(1.5f);
        } else {
            Res(0);
        }
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _jennyToucher);
    ZERBIN_FIELD(engine::Ref<Dragger>, _jennyDragger);
    ZERBIN_FIELD(engine::Ref<engine::Collider2D>, _jennyPos1);
    ZERBIN_FIELD(engine::Ref<engine::Collider2D>, _jennyPos2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ballPos1);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ballPos2);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _jennyBall);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ball);
    engine::Vector3 _jennyBallSp;
};

ZERBIN_REGISTER_COMPONENT(Level77)
