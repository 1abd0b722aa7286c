// Level 29: the robot is switched on by a human chain. People dragged so that the long plug and
// Dr Worry's front hand each touch a "Player" piece and his back hand an "Object" piece, all at
// the same time, let the current flow.
#include "levels/LevelSupport.h"

class Level29 : public levels::Level {
    ZERBIN_LEVEL(Level29)
public:
    void Start() override {
        _lilyAnimController->PlayRandomAnim(_lilylevel29RAC, {"level29_lily_open_arms", "level29_lily_open_arms_no_blink"}, 1);
        State(_drWorryAnimController, _drlevel29RAC, "level29_drworry_idle");
        Contact(_longPlug, "Player", con3, _touching[2]);
        Contact(_drFrontHand, "Player", con2, _touching[1]);
        Contact(_drBackHand, "Object", con1, _touching[0]);
    }

    void Update() override {
        if (over || !con1 || !con2 || !con3) return;
        over = true;
        Finish();
    }

private:
    // `flag` is set while an item tagged `tag` touches `point`: set on an enter, cleared on the
    // exit of the last such item, so that a second person passing over a point held by the
    // first does not break the contact.
    void Contact(const engine::Ref<TriggerEmitter>& point, const std::string& tag, bool& flag, int& touching) {
        OnDrop(point, tag, [&flag, &touching](engine::GameObject&) {
            ++touching;
            flag = true;
        });
        OnLift(*point.Get(), tag, [&flag, &touching](engine::GameObject&) {
            touching = std::max(0, touching - 1);
            flag = touching > 0;
        });
    }

    engine::Task<> Finish() {
        levels::Sound("release yerlestirme");
        for (const auto& person : _people) person->Interactable = false;
        Show(_electric);
        levels::Sound("29 - elektrik carpmasi");
        co_await Wait(500ms, RealTime);
        Replace(_robotOnOff[0], _robotOnOff[1]);
        levels::Sound("29- robot on");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilylevel29RAC);
    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drlevel29RAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _drBackHand);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _drFrontHand);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _longPlug);
    ZERBIN_FIELD(std::vector<engine::Ref<Dragger>>, _people);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _electric);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _robotOnOff, 2);
    bool con1 = false;
    bool con2 = false;
    bool con3 = false;
    int _touching[3] = {0, 0, 0};  // items touching the back hand, the front hand and the plug
};

ZERBIN_REGISTER_COMPONENT(Level29)
