// Level 80: Larry sits on the chair at the computer and Lily is angry. Granny's photo taken with
// the camera and shown on the computer frightens Larry off his chair; Lily sits down happily.
#include "levels/LevelSupport.h"

class Level80 : public levels::Level {
    ZERBIN_LEVEL(Level80)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level80_lily_angry");
        State(_grannyAnimController, _grannyRAC, "level80_granny_idle");
        OnDrop(_granny, "Object", [this](engine::GameObject&) { TakePhoto(); });
        OnDrop(_usb, "Object", [this](engine::GameObject& camera) { PlugIn(camera); });
        levels::Sound("Lily - sinirli");
    }

private:
    // Every time the camera reaches Granny it takes a new photo.
    engine::Task<> TakePhoto() {
        Show(_flash);
        levels::Sound("80_cameraflash");
        co_await Wait(100ms, RealTime);
        Hide(_flash);
        _photoDone = true;
    }

    // Without a photo the socket does nothing; with one, the camera is replaced as it plugs in,
    // so this runs once.
    engine::Task<> PlugIn(engine::GameObject& camera) {
        if (!_photoDone) co_return;
        levels::Sound("Blip");
        Replace(camera, _usbCamera);
        Replace(_screenImages[0], _screenImages[1]);
        Replace(_chairs[0], _chairs[1]);
        State(_laryAnimController, _laryRAC, "level80_larry_shocked");
        levels::Sound("80_fall");
        levels::Sound("80_boy_ow");
        co_await Wait(1000ms, RealTime);
        Replace(_lilyAnimController, _lilyAnimController2);
        State(_lilyAnimController2, _lily42RAC, "level42_lily_sitting_happy");
        Win(1.5f);
        levels::Sound("Lily - mutlu gulme");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController2);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily42RAC);
    ZERBIN_FIELD(engine::Ref<GrannyAnimController>, _grannyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _grannyRAC);
    ZERBIN_FIELD(engine::Ref<LarryAnimController>, _laryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _laryRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _granny);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _usb);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _flash);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _usbCamera);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _screenImages, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _chairs, 2);
    bool _photoDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level80)
