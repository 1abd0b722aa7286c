// Level 111: Bobba is hungry and Lily is suspicious. Every donut Bobba eats drops sugar on the
// plate; after the fourth the plate can be carried, and its sugar poured over the invisible
// ghost shows it: Lily runs and Bobba is scared.
#include "levels/LevelSupport.h"

// Two trigger listeners drive this level: one feeds Bobba, the other reacts to the plate reaching
// the ghost. Each donut runs a coroutine that raises _cnt after the eating clip, and that counter
// picks the sugar picture, frees the plate and ends Lily's repeated hum. The pouring coroutine
// then plays the ghost, the run and the scream in timed steps before it asks for the win.
class Level111 : public levels::Level {
    ZERBIN_LEVEL(Level111)
public:
    void Start() override {
        // The starting place is kept because the grains fall by a relative amount; if they were
        // not put back, each donut would start them 0.6 lower than the one before.
        _sugarGrainsSp = _sugarGrains->Position();
        State(_lilyAnimController, _lilyRAC, "level111_lily_suspicious");
        State(_bubbaAnimController, _bubbaRAC, "level111_bobba_hungry");
        OnDrop(_bubba, "Object", [this](engine::GameObject& donut) { EatDonut(donut); });
        OnDrop(*_ghost->GameObject().GetComponent<TriggerEmitter>(), "Object2",
               [this](engine::GameObject& plate) { PourSugar(plate); });
        levels::Sound("111_bobba_scared");
        PlayLilyHmm();
    }

private:
    engine::Task<> PlayLilyHmm() {
        co_await Wait(1s, GameTime);
        // The count is read again after each 3 s wait, so the hum ends at the first check after
        // the fourth donut is finished.
        while (_cnt <= 3) {
            levels::Sound("Lily - Hmm");
            co_await Wait(3s, GameTime);
        }
    }

    engine::Task<> EatDonut(engine::GameObject& donut) {
        _bubba->SetEnabled(false);
        Replace(donut, _bubbaDonut);
        const auto length = StateLength(_bubbaAnimController, _bubbaRAC, "level111_bobba_eating");
        levels::Sound("26 - eat");
        Show(_sugarGrains);
        engine::DOMoveY(*_sugarGrains, -0.6f, 1).SetRelative().SetEase(engine::Ease::InSine).OnComplete([this] {
            Hide(_sugarGrains);
            _sugarGrains->SetPosition(_sugarGrainsSp);
        });
        co_await Wait(length, GameTime);
        Hide(_bubbaDonut);
        // n is the count before this donut: the second donut gives n == 1 and shows the first
        // sugar picture, the fourth gives n == 3, swaps in the second picture and unlocks the
        // plate. The other donuts only make Bobba hungry again.
        const int n = _cnt++;
        if (n == 1) {
            Show(_sugarSmallBig[0]);
            State(_bubbaAnimController, _bubbaRAC, "level111_bobba_hungry");
        } else if (n == 3) {
            Replace(_sugarSmallBig[0], _sugarSmallBig[1]);
            _plate->Interactable = true;
            State(_bubbaAnimController, _bubbaRAC, "level111_bobba_happy");
            levels::Sound("26 - burb");
        } else {
            State(_bubbaAnimController, _bubbaRAC, "level111_bobba_hungry");
        }
        _bubba->SetEnabled(true);
    }

    engine::Task<> PourSugar(engine::GameObject& plate) {
        Replace(plate, _platePouring);
        // Four yoyo loops of 0.5 s are two swings there and back, 2 s in all, the same as the two
        // waits before the plate is hidden.
        engine::DOScale(_platePouring->Transform(), 0.9f, 0.5f).SetLoops(4, engine::LoopType::Yoyo);
        engine::DOFade(*_ghost, 1, 2).SetEase(engine::Ease::Linear);
        engine::DOMoveY(_ghost->Transform(), 0.2f, 1).SetRelative().SetLoops(-1, engine::LoopType::Yoyo);
        levels::Sound("111_ghost");
        co_await Wait(1000ms, GameTime);
        State(_lilyAnimController, _lilyRAC, "level111_lily_run");
        engine::DOMoveX(_lilyAnimController->Transform(), -3, 1).SetRelative().SetEase(engine::Ease::Linear);
        State(_bubbaAnimController, _bubbaRAC, "level111_bobba_scared");
        levels::Sound("111_scream");
        co_await Wait(1000ms, GameTime);
        Hide(_platePouring);
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bubba);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bubbaDonut);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _sugarGrains);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _sugarSmallBig, 2);
    ZERBIN_FIELD(engine::Ref<Dragger>, _plate);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _ghost);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _platePouring);
    int _cnt = 0;
    engine::Vector3 _sugarGrainsSp;
};

ZERBIN_REGISTER_COMPONENT(Level111)
