// Level 154: Bobba is in the shower. Holding the pipe shut makes it bulge; held for more than
// five seconds (game time) it bursts when let go, the shower breaks and Bobba lands on the floor.
#include "levels/LevelSupport.h"

class Level154 : public levels::Level {
    ZERBIN_LEVEL(Level154)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level66_lily_tricky");
        State(_bubbaAnimController, _bubbaRAC, "level154_bobba_taking_shower");
        OnTap(_pipePiece, [this] { OnPipePress(); });
        _pipePiece->onRelease.Add([this] { OnPipeRelease(); });
    }

    void Update() override {
        if (over || !_pipePiece->isPressing()) return;
        const double held = engine::Time::time - _startTime;
        if (held > 5) {
            over = true;
            Replace(_bumps[0], _bumps[1]);
        } else if (held > 3) {
            Show(_bumps[0]);
        }
    }

private:
    void OnPipePress() {
        Hide(_showerDrops[0]);
        _startTime = static_cast<float>(engine::Time::time);
        _bubbaAnimController->PlayAnim("level154_bobba_taking_shower_surprised");
        levels::Sound("bobba_huh");
    }

    void OnPipeRelease() {
        if (!over) {  // let go too early: the water runs again
            Show(_showerDrops[0]);
            Hide(_bumps[0]);
            _bubbaAnimController->PlayAnim("level154_bobba_taking_shower");
            return;
        }
        // The burst happens once: the broken pipe takes no more presses.
        _pipePiece->Interactable = false;
        Burst();
    }

    engine::Task<> Burst() {
        Hide(_bumps[1]);
        Replace(_showerDrops[0], _showerDrops[1]);
        levels::Sound("154_su_dusme");
        co_await Wait(500ms, RealTime);
        Replace(_showerFrames[0], _showerFrames[1]);
        _bubbaAnimController->Transform().SetPosition(_bubbaPos->Position());
        _bubbaAnimController->PlayAnim("level154_bobba_on_the_floor");
        State(_lilyAnimController, _lily7RAC, "level7_laugh");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily7RAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _pipePiece);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _bumps, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _showerDrops, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _showerFrames, 2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bubbaPos);
    float _startTime = 0;
};

ZERBIN_REGISTER_COMPONENT(Level154)
