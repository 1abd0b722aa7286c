// A race of a slow racer, a rabbit and a car that the slow racer must win. Granny put in the
// car's helmet drives slowly, and the rabbit given its carrot stays at the start; both done
// before the start button, the slow racer wins. The first racer to arrive decides.
#include "levels/LevelSupport.h"

class Level165 : public levels::Level {
    ZERBIN_LEVEL(Level165)
public:
    void Start() override {
        OnDrop(_helmet, "Player", [this](engine::GameObject& granny) { OnGrannyInHelmet(granny); });
        OnDrop(_rabbit, "Object", [this](engine::GameObject& carrot) { OnRabbitBusy(carrot); });
        OnTap(_button, [this] { OnStart(); });
    }

private:
    void OnGrannyInHelmet(engine::GameObject& granny) {
        Hide(granny);
        Replace(_helmet, _grannyHead);
        done1 = true;
    }

    void OnRabbitBusy(engine::GameObject& carrot) {
        Hide(_rabbit);
        Replace(carrot, _rabbits);
        done2 = true;
    }

    // The start, once: every racer sets off, and the outcome waits for the first to arrive.
    engine::Task<> OnStart() {
        _button->Interactable = false;
        const float finishX = _finishPos->Position().x;
        engine::DOMoveX(*_slag, finishX, 8).SetEase(engine::Ease::Linear);
        if (!done2) {
            Replace(_rabbit, _rabbitRunning);
            engine::DOJump(*_rabbitRunning, _finishPos->Position(), 0.3f, 8, 5).SetEase(engine::Ease::Linear);
            RabbitJumpSounds();
        }
        engine::DOMoveX(*_car, finishX, done1 ? 17.0f : 3.0f).SetEase(engine::Ease::Linear);
        if (done1 && done2) {
            levels::Sound("146_slowly_car");
            co_await Wait(7s, GameTime);
            Win(0);
        } else {
            levels::Sound("146_racecar");
            co_await Wait(done1 ? 5s : 3s, GameTime);
            Res(0);
        }
    }

    engine::Task<> RabbitJumpSounds() {
        for (int i = 0; i < 8; ++i) {
            levels::Sound("64_jump");
            co_await Wait(0.55s, GameTime);
        }
    }

    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _slag);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _rabbit);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _rabbitRunning);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _car);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _finishPos);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _helmet);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _grannyHead);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _rabbits);
    bool done1 = false;
    bool done2 = false;
};

ZERBIN_REGISTER_COMPONENT(Level165)
