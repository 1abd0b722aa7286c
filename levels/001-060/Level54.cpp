// Level 54: Lily is stuck behind a slow bus on a road with a solid centre line. Swapping the
// solid line with the dashed one lets her car overtake.
#include "levels/LevelSupport.h"

class Level54 : public levels::Level {
    ZERBIN_LEVEL(Level54)
public:
    void Start() override {
        // The old car's engine, with each u followed by a combining diaeresis.
        PlaySoundLoopAsync("54_ku\u0308lu\u0308stu\u0308r(loop)", _cts.Token(), -1);
        InvokeRepeating("PlayKorna", 3, 3);
        _bgSp = _bg->Position();
        State(_lilyAnimController, _lilyRAC, "level54_lily_angry");
        _roadTween = RoadTween(1);
        OnDrop(_dashedLine, "Object", [this](engine::GameObject&) { OnLinesSwapped(); });
    }

    void OnDestroy() override { _cts.Cancel(); }

    void Methods(engine::MethodVisitor& m) override { m("PlayKorna", [this] { PlayKorna(); }); }

    // The horn, then Lily's groan.
    void PlayKorna() { PlaySoundConsecutively({"54_korna", "Lliy - whirr"}, _cts.Token()); }

private:
    // The road scrolls toward the reference point at `speed` units per second, over and over.
    engine::Tween RoadTween(float speed) {
        return engine::DOMoveX(*_bg, _refPos->Position().x, speed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }

    void OnLinesSwapped() {
        _staightLine->Interactable = false;
        _dashedLine->SetEnabled(false);
        engine::Transform& solid = _staightLine->Transform();
        engine::Transform& dashed = _dashedLine->Transform();
        const engine::Vector3 s = solid.Position();
        const engine::Vector3 d = dashed.Position();
        solid.SetPosition({s.x, d.y, s.z});
        dashed.SetPosition({d.x, _staightLine->StartPos.y, d.z});
        levels::Sound("appear");
        State(_lilyAnimController, _lilyRAC, "level54_lily_slightly_angry");
        Hide(_unlem);
        _cts.Cancel();
        CancelInvoke("PlayKorna");
        engine::DOMove(*_car, _carPositions[0]->Position(), 1).SetEase(engine::Ease::Linear).OnComplete([this] {
            Overtake();
        });
    }

    // In the free lane: the road speeds up, the bus falls behind and the car passes it.
    void Overtake() {
        _roadTween.Kill();
        _bg->SetPosition(_bgSp);
        _roadTween = RoadTween(4);
        engine::DOMoveX(*_bus, _busPos->Position().x, 3).SetEase(engine::Ease::InSine);
        levels::Sound("54_fast car");
        engine::DOMove(*_car, _carPositions[1]->Position(), 3).SetEase(engine::Ease::Linear).OnComplete([this] {
            engine::DOMove(*_car, _carPositions[2]->Position(), 1).SetEase(engine::Ease::Linear);
        });
        WinOnce(4.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bg);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _refPos);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _dashedLine);
    ZERBIN_FIELD(engine::Ref<Dragger>, _staightLine);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _car);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _carPositions, 3);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bus);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _busPos);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _unlem);
    engine::Vector3 _bgSp;
    engine::CancellationTokenSource _cts;
    engine::Tween _roadTween;
};

ZERBIN_REGISTER_COMPONENT(Level54)
