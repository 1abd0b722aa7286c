// Level 88: Bobba walks, panting, on a treadmill while Larry plays at his computer. Switched
// off, the computer sends Larry away from his chair; the chair given to Bobba lets him sit.
#include "levels/LevelSupport.h"

class Level88 : public levels::Level {
    ZERBIN_LEVEL(Level88)
public:
    void Start() override {
        State(_bubbaAnimController, _bubbaRAC, "level88_bobba_walking");
        OnTap(_button, [this] { SwitchOff(); });
        OnDrop(_bubba, "Object", [this](engine::GameObject& chair) { Sit(chair); });
        PlaySoundLoopAsync("88-Bubba_nefes", _cts.Token(), -1);
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    // The button stays live: each press sends Larry a further 8 units on.
    engine::Task<> SwitchOff() {
        Hide(_gameScreen);
        levels::Sound("88_pc_off");
        co_await Wait(500ms, RealTime);
        Replace(_chairs[0], _chairs[1]);
        engine::Transform& larry = _larryAnimController->Transform();
        larry.SetParent(_chairs[1]->Transform().Parent(), true);
        State(_larryAnimController, _larryRAC, "level88_larry_angry_walking");
        engine::DOMoveX(larry, 8, 5).SetRelative().SetEase(engine::Ease::Linear);
        levels::Sound("88_grumble");
    }

    void Sit(engine::GameObject& chair) {
        Hide(chair);
        Replace(_bubba->GameObject(), _treadmillChair);
        State(_bubbaAnimController2, _bubbaRAC, "level88_bobba_happy");
        Win(2);
        _cts.Cancel();
        levels::Sound("88_ohh");
    }

    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController2);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<LarryAnimController>, _larryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _larryRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _gameScreen);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _chairs, 2);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bubba);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _treadmillChair);
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level88)
