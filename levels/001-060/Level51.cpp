// Level 51: a chicken hides in a small picture. Zooming the picture past 0.6 lets the chicken
// out; put into the nest, it wins.
#include "levels/LevelSupport.h"

class Level51 : public levels::Level {
    ZERBIN_LEVEL(Level51)
public:
    void Start() override {
        levels::Sound("Worry - Huh!");
        State(_drAnimController, _drRAC, "level51_drworry_thinking");
        OnDrop(_nest, "Player", [this](engine::GameObject&) { OnChickenInNest(); });
        _chicken->DragStartedEvent.Add([this] { _chicken->Transform().SetLocalScale({1, 1, 1}); });
    }

    // The chicken steps out once the picture has been zoomed past 0.6.
    void Update() override {
        if (done) return;
        if (_picture->Transform().LocalScale().x <= 0.6f) return;
        done = true;
        engine::Transform& picture = _picture->Transform();
        const engine::Vector3 p = picture.Position();
        picture.SetPosition({p.x, p.y, -5});
        Show(_chicken);
        _chicken->Interactable = true;
        levels::Sound("appear");
    }

private:
    void OnChickenInNest() {
        Replace(_chicken, _chickenNest);
        levels::Sound("51_tavuk");
        State(_drAnimController, _drRAC, "level51_drworry_happy");
        WinOnce(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<Pincher>, _picture);
    ZERBIN_FIELD(engine::Ref<Dragger>, _chicken);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _nest);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _chickenNest);
    bool done = false;
};

ZERBIN_REGISTER_COMPONENT(Level51)
