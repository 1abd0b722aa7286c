// Level 154: Bobba is in the shower. Holding the pipe shut makes it bulge; held for more than
// five seconds (game time) it bursts when let go, the shower breaks and Bobba lands on the floor.
#include "levels/LevelSupport.h"

class Level154 : public LevelBase {
    ZERBIN_COMPONENT(Level154)
public:
    void Start() override {
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level66_lily_tricky");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level154_bobba_taking_shower");
        _pipePiece->onPress.Add([this] { OnPipePress(); });
        _pipePiece->onRelease.Add([this] { OnPipeRelease(); });
    }

    void Update() override {
        if (over || !_pipePiece->isPressing()) return;
        const double held = engine::Time::time - _startTime;
        if (held > 5) {
            over = true;
            ExtensionMethods::ReplaceWith(_bumps[0], _bumps[1]);
        } else if (held > 3) {
            _bumps[0]->SetActive(true);
        }
    }

    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_lily7RAC", _lily7RAC);
        f("_bubbaAnimController", _bubbaAnimController);
        f("_bubbaRAC", _bubbaRAC);
        f("_pipePiece", _pipePiece);
        f("_bumps", _bumps);
        f("_showerDrops", _showerDrops);
        f("_showerFrames", _showerFrames);
        f("_bubbaPos", _bubbaPos);
    }

private:
    void OnPipePress() {
        _showerDrops[0]->SetActive(false);
        _startTime = static_cast<float>(engine::Time::time);
        _bubbaAnimController->PlayAnim("level154_bobba_taking_shower_surprised");
        levels::Sound("bobba_huh");
    }

    void OnPipeRelease() {
        if (!over) {  // let go too early: the water runs again
            _showerDrops[0]->SetActive(true);
            _bumps[0]->SetActive(false);
            _bubbaAnimController->PlayAnim("level154_bobba_taking_shower");
            return;
        }
        // The burst happens once: the broken pipe takes no more presses.
        _pipePiece->Interactable = false;
        Burst();
    }

    engine::Task<> Burst() {
        _bumps[1]->SetActive(false);
        ExtensionMethods::ReplaceWith(_showerDrops[0], _showerDrops[1]);
        levels::Sound("154_su_dusme");
        co_await engine::Delay(500);
        ExtensionMethods::ReplaceWith(_showerFrames[0], _showerFrames[1]);
        _bubbaAnimController->Transform().SetPosition(_bubbaPos->Position());
        _bubbaAnimController->PlayAnim("level154_bobba_on_the_floor");
        _lilyAnimController->PlayStandardAnim(_lily7RAC, "level7_laugh");
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    std::shared_ptr<engine::AnimatorController> _lily7RAC;
    engine::Ref<BobbaAnimController> _bubbaAnimController;
    std::shared_ptr<engine::AnimatorController> _bubbaRAC;
    engine::Ref<Toucher> _pipePiece;
    std::vector<engine::Ref<engine::GameObject>> _bumps;
    std::vector<engine::Ref<engine::GameObject>> _showerDrops;
    std::vector<engine::Ref<engine::GameObject>> _showerFrames;
    engine::Ref<engine::Transform> _bubbaPos;
    float _startTime = 0;
};

ZERBIN_REGISTER_COMPONENT(Level154)
