// Level 58: Lily, Tiki and Bobba are sad. The glass, pinched bigger and given to Bobba, makes
// him drink and fall asleep snoring; his snore blows the paper off as a paper plane. The small
// glass is not enough for him.
#include "levels/LevelSupport.h"

// The level runs in two drops: the glass on Bobba, then the paper on the wind lines. Update
// watches the pinching and, once the glass is big enough, turns it from something pinched into
// something dragged. The glass's scale then tells OnGlassToBobba which way to go, and only the big
// glass leads to the wind lines being shown for the paper.
class Level58 : public levels::Level {
    ZERBIN_LEVEL(Level58)
public:
    void Start() override {
        levels::Sound("55_sista_sad");
        State(_lilyAnimController, _lilyRAC, "level58_lily_sad");
        State(_tikiAnimController, _tikiRAC, "level58_tiki_sad");
        State(_bubbaAnimController, _bubbaRAC, "level58_bobba_sad");
        OnDrop(_bubba, "Object", [this](engine::GameObject&) { OnGlassToBobba(); });
        OnDrop(_windLines, "Object2", [this](engine::GameObject& paper) { OnPaperInWind(paper); });
    }

    // Pinched past scale 1, the glass becomes the big glass.
    void Update() override {
        // The pincher's flag doubles as the latch: it is cleared below, so the change to the big
        // glass happens once and later frames stop here.
        if (!_glassPincher->Interactable) return;
        if (_glassPincher->Transform().LocalScale().x <= 1) return;
        _glassPincher->Interactable = false;
        // Whatever the pinch reached, 1.05 or 1.5, the glass settles at 1.2. That keeps x above 1,
        // which OnGlassToBobba later reads as big.
        _glass->Transform().SetLocalScale({1.2f, 1.2f, 0});
        _glass->Interactable = true;
        levels::Sound("23-Belirme");
    }

private:
    engine::Task<> OnGlassToBobba() {
        // A scale of 1.2 picks the big glass and 0.6 the small one; exactly 1 still counts as
        // small, matching the test in Update.
        const bool big = _glass->Transform().LocalScale().x > 1;
        Replace(_glass, big ? _bubbaGlassBig : _bubbaGlass);
        State(_bubbaAnimController, _bubbaRAC, "level42_bobba_sitting_drinking");
        levels::Sound("42_drink");
        co_await Wait(1500ms, RealTime);
        // After the wait, the glass on show tells the two cases apart, which relies on the small
        // one being inactive whenever the big one was chosen.
        if (_bubbaGlass->ActiveInHierarchy()) {
            Hide(*_bubbaGlass->Transform().GetChild(0));
            // Returning right after the failure keeps Bobba awake and the wind lines unshown.
            FailOnce(0.5f);
            co_return;
        }
        Hide(*_bubbaGlassBig->Transform().GetChild(0));
        co_await Wait(500ms, RealTime);
        Hide(_bubbaGlassBig);
        State(_bubbaAnimController, _bubbaRAC, "level17_bobba_sleeping");
        levels::Sound("Horlama sesi loop olacak");
        // Shown last, after Bobba has fallen asleep, so the wind comes with his snoring.
        Show(_windLines);
    }

    void OnPaperInWind(engine::GameObject& paper) {
        // If Decide refuses, the paper stays as it is and no win follows.
        if (!Decide()) return;
        Replace(paper, _paperPlane);
        levels::Sound("58_ucak_ucma");
        State(_lilyAnimController, _lilyRAC, "level58_lily_happy");
        State(_tikiAnimController, _tikiRAC, "level58_tiki_happy");
        Win(2);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bubba);
    ZERBIN_FIELD(engine::Ref<Pincher>, _glassPincher);
    // Dragging is enabled from Update, at the moment pinching is switched off.
    ZERBIN_FIELD(engine::Ref<Dragger>, _glass);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bubbaGlass);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bubbaGlassBig);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _windLines);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _paperPlane);
};

ZERBIN_REGISTER_COMPONENT(Level58)
