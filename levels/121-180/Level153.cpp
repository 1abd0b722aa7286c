// Level 153: Lily's car lacks a tyre. Bobba's head, arms and legs are turned until he is curled
// up like a wheel; then he can be dragged into the tyre's place.
#include <array>

#include "levels/LevelSupport.h"

class Level153 : public LevelBase {
    ZERBIN_COMPONENT(Level153)
public:
    void Start() override {
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level153_lily_sad");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level153_bobba_in_hurry");
        _bubbaAnimController->DisableAnimator();
        _done.assign(LIMB_COUNT, false);
        for (const auto& limb : Limbs()) limb->OnPress.Add([] { levels::Sound("Shift kolu"); });
        _carTireTrigger->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnTirePlace(other); });
    }

    // Each limb locks in its curled pose once turned far enough, in any order; when all five
    // are locked Bobba settles and can be picked up a second later.
    void Update() override {
        if (_done.size() != LIMB_COUNT) return;
        const auto limbs = Limbs();
        const bool passed[LIMB_COUNT] = {
            _headBone->Angle() > 179,
            LocalZ(*_frontArm) > 197,
            _backArm->Angle() > 515,
            LocalZ(*_frontLeg) > 70,
            LocalZ(*_backLeg) > 130,
        };
        static constexpr float LOCKED_Z[LIMB_COUNT] = {180, 200, -155, 88, 160};
        for (std::size_t i = 0; i < LIMB_COUNT; ++i) {
            if (_done[i] || !passed[i]) continue;
            _done[i] = true;
            Rotater& limb = *limbs[i];
            limb.Interactable = false;
            limb.GameObject().GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
            limb.Transform().SetLocalEulerAngles({0, 0, LOCKED_Z[i]});
        }

        if (_allDone || std::find(_done.begin(), _done.end(), false) != _done.end()) return;
        _allDone = true;
        engine::DOMove(_bubba->Transform(), {0, -0.3f, 0}, 1).SetRelative().SetEase(engine::Ease::OutBack);
        ExtensionMethods::WaitAndDo(this, 1, [this] {
            _bubba->Interactable = true;
            _bubba->GameObject().GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
        });
    }

    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_lily7RAC", _lily7RAC);
        f("_bubbaAnimController", _bubbaAnimController);
        f("_bubbaRAC", _bubbaRAC);
        f("_headBone", _headBone);
        f("_frontArm", _frontArm);
        f("_backArm", _backArm);
        f("_frontLeg", _frontLeg);
        f("_backLeg", _backLeg);
        f("_bubba", _bubba);
        f("_carTireTrigger", _carTireTrigger);
    }

private:
    static constexpr std::size_t LIMB_COUNT = 5;

    // Head, front arm, back arm, front leg, back leg: the order of `_done`.
    std::array<engine::Ref<Rotater>, LIMB_COUNT> Limbs() const {
        return {_headBone, _frontArm, _backArm, _frontLeg, _backLeg};
    }

    static float LocalZ(const Rotater& limb) { return limb.Transform().LocalEulerAngles().z; }

    void OnTirePlace(engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Player")) return;
        _bubba->Interactable = false;
        levels::Sound("release yerlestirme");
        engine::Transform& bobba = _bubba->Transform();
        bobba.SetPosition(_carTireTrigger->Transform().Position());
        bobba.SetLocalScale({-0.5f, 0.5f, 0});
        _lilyAnimController->PlayStandardAnim(_lily7RAC, "level7_laugh");
        levels::Sound("Lily - kikirdeme");
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    std::shared_ptr<engine::AnimatorController> _lily7RAC;
    engine::Ref<BobbaAnimController> _bubbaAnimController;
    std::shared_ptr<engine::AnimatorController> _bubbaRAC;
    engine::Ref<Rotater> _headBone;
    engine::Ref<Rotater> _frontArm;
    engine::Ref<Rotater> _backArm;
    engine::Ref<Rotater> _frontLeg;
    engine::Ref<Rotater> _backLeg;
    engine::Ref<Dragger> _bubba;
    engine::Ref<TriggerEmitter> _carTireTrigger;
    std::vector<bool> _done;
    bool _allDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level153)
