// Level 153: Lily's car lacks a tyre. Bobba's head, arms and legs are turned until he is curled
// up like a wheel; then he can be dragged into the tyre's place.
#include <array>

#include "levels/LevelSupport.h"

class Level153 : public levels::Level {
    ZERBIN_LEVEL(Level153)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level153_lily_sad");
        State(_bubbaAnimController, _bubbaRAC, "level153_bobba_in_hurry");
        _bubbaAnimController->DisableAnimator();
        _done.assign(LIMB_COUNT, false);
        for (const auto& limb : Limbs()) limb->OnPress.Add([] { levels::Sound("Shift kolu"); });
        OnDrop(_carTireTrigger, "Player", [this](engine::GameObject&) { OnTirePlace(); });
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
        Settle();
    }

private:
    static constexpr std::size_t LIMB_COUNT = 5;

    // Head, front arm, back arm, front leg, back leg: the order of `_done`.
    std::array<engine::Ref<Rotater>, LIMB_COUNT> Limbs() const {
        return {_headBone, _frontArm, _backArm, _frontLeg, _backLeg};
    }

    static float LocalZ(const Rotater& limb) { return limb.Transform().LocalEulerAngles().z; }

    // Bobba settles, and can be dragged a second (game time) later.
    engine::Task<> Settle() {
        engine::DOMove(_bubba->Transform(), {0, -0.3f, 0}, 1).SetRelative().SetEase(engine::Ease::OutBack);
        co_await Wait(1s, GameTime);
        _bubba->Interactable = true;
        _bubba->GameObject().GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
    }

    void OnTirePlace() {
        _bubba->Interactable = false;
        levels::Sound("release yerlestirme");
        engine::Transform& bobba = _bubba->Transform();
        bobba.SetPosition(_carTireTrigger->Transform().Position());
        bobba.SetLocalScale({-0.5f, 0.5f, 0});
        State(_lilyAnimController, _lily7RAC, "level7_laugh");
        levels::Sound("Lily - kikirdeme");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily7RAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<Rotater>, _headBone);
    ZERBIN_FIELD(engine::Ref<Rotater>, _frontArm);
    ZERBIN_FIELD(engine::Ref<Rotater>, _backArm);
    ZERBIN_FIELD(engine::Ref<Rotater>, _frontLeg);
    ZERBIN_FIELD(engine::Ref<Rotater>, _backLeg);
    ZERBIN_FIELD(engine::Ref<Dragger>, _bubba);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _carTireTrigger);
    std::vector<bool> _done;
    bool _allDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level153)
