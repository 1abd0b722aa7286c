// Level 148: the astronaut dog is stranded. Five things fed into the fire make it smoke, and
// the smoke signal brings a rescue rocket: that wins.
#include "engine/audio/AudioSource.h"
#include "levels/LevelSupport.h"

class Level148 : public levels::Level {
    ZERBIN_LEVEL(Level148)
public:
    void Start() override {
        _astroAnimController->PlayAnim("level148_rirerero_sad");
        OnDrop(_fire, "Object", [this](engine::GameObject& thing) { Burn(thing); });
        _fireAS->SetVolume(0.5f);
    }

private:
    // Every thing burnt grows the fire and its sound; the fifth starts the rescue, later
    // ones start nothing.
    engine::Task<> Burn(engine::GameObject& thing) {
        Hide(thing);
        engine::Transform& fire = _fire->Transform();
        engine::DOScale(fire, fire.LocalScale().x + 0.1f, 0.3f);
        ++_cnt;
        _fireAS->SetVolume(_fireAS->Volume() + 0.1f);
        if (_cnt != 5) co_return;

        Show(_clouds);
        co_await Wait(6000ms, RealTime);
        Show(*_newRocket);
        engine::DOMove(*_newRocket, _targetPos->Position(), 8).SetEase(engine::Ease::Linear);
        engine::DOScale(*_newRocket, 1.0f, 8).SetEase(engine::Ease::Linear);
        _rirerEro->SetLocalScale({-1, 1, 0});  // the dog turns to the rocket
        levels::Sound("166_yaklasan_gemi");
        co_await Wait(500ms, RealTime);
        _astroAnimController->PlayAnim("level148_rirerero_happy");
        Win(1);
        levels::Sound("Karabas_happy");
    }

    ZERBIN_FIELD(engine::Ref<RirerEroAnimController>, _astroAnimController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _fire);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _newRocket);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _targetPos);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _rirerEro);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _clouds);
    ZERBIN_FIELD(engine::Ref<engine::AudioSource>, _fireAS);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level148)
