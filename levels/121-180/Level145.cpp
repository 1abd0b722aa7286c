// Level 145: the rocket's launch button only puffs smoke. Once the martian sleeping in the
// hammock has been tapped away, the rocket dropped into the hammock is flung up: that wins.
#include "levels/LevelSupport.h"

class Level145 : public levels::Level {
    ZERBIN_LEVEL(Level145)
public:
    void Start() override {
        _astroAnimController->PlayAnim("level145_rirerero_sad");
        _martian1AnimController->PlayAnim("level145_martian_waving_hand");
        _martian2AnimController->PlayAnim("level145_martian_waving_hand2");
        _martian3AnimController->PlayAnim("level145_martian_sleeping");
        _hamak->SetEnabled(false);
        OnTap(_martianOnHamak, [this] { OnMartian(); });
        OnTap(_button, [this] { OnButton(); });
        OnDrop(_hamak, "Object", [this](engine::GameObject& rocket) { Launch(rocket); });
    }

private:
    // The martian leaves the hammock for good; only then does the hammock take the rocket.
    void OnMartian() {
        _martianOnHamak->Interactable = false;
        _martianOnHamak->Transform().SetPosition(_martianLastPos->Position());
        _hamak->SetEnabled(true);
        levels::Sound("Blip");
    }

    // The button puffs smoke and is locked for the puff; it never launches the rocket.
    engine::Task<> OnButton() {
        _button->Interactable = false;
        Show(_rocketCloud);
        levels::Sound("163_spaceship_motor");
        co_await Wait(800ms, RealTime);
        _button->Interactable = true;
        Hide(_rocketCloud);
    }

    engine::Task<> Launch(engine::GameObject& rocket) {
        Replace(_hamak, _hamakStreched);
        Replace(rocket, _rocketInHamak);
        levels::Sound("163_kalkis");
        co_await Wait(1200ms, RealTime);
        Replace(_hamakStreched, _hamak);
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<RirerEroAnimController>, _astroAnimController);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martian1AnimController);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martian2AnimController);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martian3AnimController);
    ZERBIN_FIELD(engine::Ref<Toucher>, _martianOnHamak);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _rocketCloud);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _hamak);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _hamakStreched);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _rocketInHamak);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _martianLastPos);
};

ZERBIN_REGISTER_COMPONENT(Level145)
