// Level 94: an eating contest. The rival eats a sausage from his plate every 1.5 s and wins
// when it is empty; Bobba's sausages can go onto the rival's plate or into Bobba. Bobba wins once
// he has eaten and none of his sausages is left.
#include "levels/LevelSupport.h"

class Level94 : public levels::Level {
    ZERBIN_LEVEL(Level94)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level94_lily_cheering");
        State(_bubbaAnimController, _bubbaRAC, "level94_bobba_idle");
        _eater->Play("level94_pell_granto_eating");
        PlaySoundLoopAsync("94_hizli_hizli_yeme", _cts.Token(), -1);
        OnDrop(_bubba, "Object", [this](engine::GameObject& sausage) { OnFeedBobba(sausage); });
        OnDrop(_eaterPlate, "Object", [this](engine::GameObject& sausage) { OnSausageToRival(sausage); });
        EaterEat();
    }

    void Update() override {
        if (over || !_bubbaEat || !_bubbaSausages.empty()) return;
        over = true;
        State(_lilyAnimController, _lilyRAC, "level94_lily_happy");
        State(_bubbaAnimController, _bubbaRAC, "level94_bobba_happy");
        _eater->Play("level94_pell_granto_surprised");
        Win(1.5f);
        levels::Sound("Bobba laugh 1");
        _cts.Cancel();
    }

    void OnDestroy() override {
        over = true;
        _cts.Cancel();
    }

private:
    // The rival eats from the front of his plate every 1.5 s; an empty plate loses the contest.
    engine::Task<> EaterEat() {
        while (true) {
            co_await Wait(1500ms, RealTime);
            if (over) co_return;
            if (!_eaterSausages.empty()) {
                Hide(_eaterSausages.front());
                _eaterSausages.erase(_eaterSausages.begin());
            }
            if (!_eaterSausages.empty()) continue;
            over = true;
            _lilyAnimController->PlaySad();
            State(_bubbaAnimController, _bubbaRAC, "level58_bobba_sad");
            _eater->Play("level94_pell_granto_happy");
            Res(0);
            levels::Sound("bobba_huh");
            _cts.Cancel();
            co_return;
        }
    }

    // A sausage on the rival's plate lies there for good, at the end of his queue.
    void OnSausageToRival(engine::GameObject& sausage) {
        sausage.GetComponent<Dragger>()->Interactable = false;
        const engine::Vector3 p = _eaterPlate->Transform().Position();
        sausage.Transform().SetPosition({p.x + engine::Random::Range(-0.32f, 0.32f),
                                         p.y + engine::Random::Range(-0.11f, 0.11f), p.z - 1});
        _eaterSausages.emplace_back(&sausage);
        Forget(sausage);
    }

    // Bobba eats one sausage at a time; it counts as eaten when he has finished chewing.
    engine::Task<> OnFeedBobba(engine::GameObject& sausage) {
        if (_bubbaEating) co_return;
        _bubbaEating = true;
        engine::Ref<engine::GameObject> eaten(&sausage);
        Replace(sausage, _bubbaSausage);
        State(_bubbaAnimController, _bubbaRAC, "level94_bobba_eating");
        levels::Sound("152- eat donut");
        co_await Wait(5000ms, RealTime);
        if (over) co_return;
        State(_bubbaAnimController, _bubbaRAC, "level94_bobba_idle");
        Hide(_bubbaSausage);
        _bubbaEating = false;
        _bubbaEat = true;
        if (eaten) Forget(*eaten.Get());
    }

    // Takes a sausage off Bobba's side, if it is there.
    void Forget(engine::GameObject& sausage) {
        std::erase_if(_bubbaSausages, [&](const engine::Ref<engine::GameObject>& s) { return s.Get() == &sausage; });
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<engine::Animator>, _eater);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _eaterSausages, 1);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _bubbaSausages, 1);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bubba);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bubbaSausage);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _eaterPlate);
    bool _bubbaEating = false;
    bool _bubbaEat = false;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level94)
