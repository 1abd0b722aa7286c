// Level 25: the glasses are to be put on Bobba's tattoo. Taken from Dr Worry's face and dropped
// on the tattoo, they stay there and Bobba turns shy.
#include "levels/LevelSupport.h"

class Level25 : public levels::Level {
    ZERBIN_LEVEL(Level25)
public:
    void Start() override {
        levels::Sound("Bobba laugh 2");
        State(_drWorryAnimController, _drlevel25RAC, "level25_dr_worry_idle");
        State(_bobbaAnimController, _bobbalevel25RAC, "level25_petting_snake");
        // Once picked up, the glasses no longer move with the one who wore them.
        _glasses->DragStartedEvent.Add([this] { _glasses->Transform().SetParent(Transform().Parent()); });
        OnDrop(_tattoo, "Player", [this](engine::GameObject&) { OnTattoo(); });
    }

private:
    void OnTattoo() {
        if (!Decide()) return;
        _glasses->Interactable = false;
        engine::Transform& glasses = _glasses->Transform();
        const engine::Vector3 at = _tattoo->Transform().Position();
        glasses.SetPosition({at.x, at.y, glasses.Position().z});
        State(_bobbaAnimController, _bobbalevel25RAC, "level25_bobba_shy");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drlevel25RAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bobbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bobbalevel25RAC);
    ZERBIN_FIELD(engine::Ref<Dragger>, _glasses);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _tattoo);
};

ZERBIN_REGISTER_COMPONENT(Level25)
