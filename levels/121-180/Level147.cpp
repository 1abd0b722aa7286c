// Level 147: Lily, Bobba and Tiki are hungry and a cat keeps watch. Dragged onto the cushion
// the cat falls asleep; shaking the device brings out a fish (and wakes the cat). One fish per
// plate: the third filled plate wins.
#include "levels/LevelSupport.h"

class Level147 : public levels::Level {
    ZERBIN_LEVEL(Level147)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level147_lily_sad");
        State(_bubbaAnimController, _bubbaRAC, "level147_bobba_sad");
        State(_tikiAnimController, _tikiRAC, "level147_tiki_sad");
        OnDrop(_cushion, "Object", [this](engine::GameObject&) { CatToSleep(); });
        OnDrop(_plates, "Object2", [this](std::size_t i, engine::GameObject&) { OnPlate(i); });
        _shakeDetector->onShake.Add([this] { OnShake(); });
        levels::Sound("Lily - Sad");
    }

private:
    engine::Task<> CatToSleep() {
        _catLooking->Interactable = false;
        _catLooking->Dragging = false;
        _catLooking->Transform().SetPosition(_catSleeping->Transform().Position());
        co_await Wait(1000ms, RealTime);
        Replace(_catLooking, _catSleeping);
        _catLooking->ResetPosition();  // glides home while hidden
        co_await Wait(1000ms, RealTime);
        Show(_thoughtBalloon);
    }

    // Raised in every frame of a shake: each starts the timeline anew. The fish comes out,
    // and the woken cat walks back to its watching place.
    engine::Task<> OnShake() {
        Hide(_thoughtBalloon);
        Show(_fish);
        Replace(_catSleeping, _catWalking);
        levels::Sound("Kedi Miyavlama");
        co_await Wait(500ms, RealTime);
        engine::DOMove(_catWalking->Transform(), _catLooking->Transform().Position(), 1).SetEase(engine::Ease::Linear);
        co_await Wait(1500ms, RealTime);
        Replace(_catWalking, _catLooking);
        _catWalking->Transform().SetPosition(_catSleeping->Transform().Position());
        _catLooking->Interactable = true;
    }

    // Each plate takes one fish; the character of the plate is happy, also on the winning one.
    void OnPlate(std::size_t i) {
        TriggerEmitter& plate = *_plates[i];
        plate.SetEnabled(false);
        if (engine::Transform* fishOnPlate = plate.Transform().GetChild(0)) Show(*fishOnPlate);
        Hide(_fish);
        _fish->ResetPosition();
        if (++_cnt == 3) Win(0.5f);
        if (i == 0) {
            State(_lilyAnimController, _lilyRAC, "level147_lily_happy");
            levels::Sound("Lily - bilmis gulus AHA!");
        } else if (i == 1) {
            State(_bubbaAnimController, _bubbaRAC, "level111_bobba_hungry");
            levels::Sound("Bobba laugh 2");
        } else {
            State(_tikiAnimController, _tikiRAC, "level147_tiki_happy");
            levels::Sound("33_Lily kardes gulme");
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _cushion);
    ZERBIN_FIELD(engine::Ref<Dragger>, _catLooking);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _catSleeping);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _catWalking);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _thoughtBalloon);
    ZERBIN_FIELD(std::vector<engine::Ref<TriggerEmitter>>, _plates, 2);
    ZERBIN_FIELD(engine::Ref<Dragger>, _fish);
    ZERBIN_FIELD(engine::Ref<ShakeDetector>, _shakeDetector);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level147)
