// Level 47: Larry brushes his hair in front of the mirror. The hair clipper taken to him cuts
// his hair off, to Lily's delight.
#include "levels/LevelSupport.h"

class Level47 : public LevelBase {
    ZERBIN_COMPONENT(Level47)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_larryAnimController", _larryAnimController);
        f("_larryAnimControllerMirror", _larryAnimControllerMirror);
        f("_larryRAC", _larryRAC);
        f("_larry", _larry);
        f("_machine", _machine);
        f("_hairPieces", _hairPieces);
        f("_hairPiecesPos", _hairPiecesPos);
    }

    void Start() override {
        levels::Sound("Lily - sinirli");
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level47_lily_angry");
        _larryAnimController->PlayStandardAnim(_larryRAC, "level47_lary_brushing_hair");
        _larryAnimControllerMirror->PlayStandardAnim(_larryRAC, "level47_lary_brushing_hair");
        _larry->OnTriggerEnter2d.Add([this](engine::Collider2D& other) {
            if (!other.GameObject().CompareTag("Object")) return;
            Cut();
        });
    }

private:
    // The clipper is switched off for good on arrival, so the cut runs once.
    engine::Task<> Cut() {
        if (!_machine->Interactable) co_return;
        _machine->Interactable = false;
        engine::DOMove(_machine->Transform(), {-0.3f, 0.25f, 0}, 1).SetRelative();
        levels::Sound("47_sac kesme");
        for (const engine::Ref<engine::Transform>& piece : _hairPieces) {
            piece->GameObject().SetActive(true);
            engine::DOMoveY(*piece, _hairPiecesPos->Position().y, 1.2f).SetEase(engine::Ease::InSine);
            co_await engine::Delay(200);
        }
        _machine->ResetPosition();
        _larryAnimController->PlayStandardAnim(_larryRAC, "level47_lary_shocked");
        _larryAnimControllerMirror->PlayStandardAnim(_larryRAC, "level47_lary_shocked");
        levels::Sound("47_boy ha");
        co_await engine::Delay(500);
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level47_lily_happy");
        levels::Sound("Lily - mutlu gulme");
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    engine::Ref<LarryAnimController> _larryAnimController;
    engine::Ref<LarryAnimController> _larryAnimControllerMirror;
    std::shared_ptr<engine::AnimatorController> _larryRAC;
    engine::Ref<TriggerEmitter> _larry;
    engine::Ref<Dragger> _machine;
    std::vector<engine::Ref<engine::Transform>> _hairPieces;
    engine::Ref<engine::Transform> _hairPiecesPos;
};

ZERBIN_REGISTER_COMPONENT(Level47)
