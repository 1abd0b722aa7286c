// Level 55: Tiki dances to loud music in his headphones while Lily is annoyed. Every scattered
// note the big note touches makes it bigger and the music louder, until it hurts Tiki.
#include "levels/LevelSupport.h"
#include "toolkit/TweenAnimation.h"

class Level55 : public levels::Level {
    ZERBIN_LEVEL(Level55)
public:
    void Start() override {
        PlaySoundLoopAsync("55_dance_music", _cts.Token(), -1);
        engine::SoundManager::SetMasterVolume(0.2f);
        State(_lilyAnimController, _lilyRAC, "level55_lily_slightly_angry");
        State(_tikiAnimController, _tikiRAC, "level55_tiki_dancing");
        Dragger* dragger = _note->GameObject().GetComponent<Dragger>();
        dragger->DragStartedEvent.Add([this] { StopIdleAnimation(); });
        OnDrop(_note, "Object", [this](engine::GameObject& note) { OnNote(note); });
    }

    void OnDestroy() override {
        _cts.Cancel();
        engine::SoundManager::SetMasterVolume(1);
    }

private:
    // The note's own bobbing stops for good once it is picked up.
    void StopIdleAnimation() {
        if (TweenAnimation* idle = _note->GameObject().GetComponent<TweenAnimation>()) engine::Destroy(idle);
    }

    void OnNote(engine::GameObject& note) {
        Hide(note);
        engine::Transform& big = _note->Transform();
        const engine::Vector3 s = big.LocalScale();
        big.SetLocalScale({s.x + 0.2f, s.y + 0.2f, s.z});
        levels::Sound("bubble button");
        engine::SoundManager::SetMasterVolume(engine::SoundManager::MasterVolume() + 0.3f);
        if (big.LocalScale().x > 1 && Decide()) TooLoud();
    }

    // The first time the note is bigger than 1: the headphones hurt Tiki and Lily laughs.
    engine::Task<> TooLoud() {
        engine::SoundManager::SetMasterVolume(1);
        State(_tikiAnimController, _tikiRAC, "level55_tiki_in_pain");
        State(_lilyAnimController, _lily7RAC, "level7_laugh");
        Replace(_headphones[0], _headphones[1]);
        levels::Sound("appear");
        Hide(_lines);
        engine::DOMoveY(*_bear, _bearLastPos->Position().y, 1).SetEase(engine::Ease::InSine);
        Win(2);
        co_await Wait(500ms, RealTime);
        levels::Sound("55_sista_sad");
        levels::Sound("Lily - kikirdeme");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily7RAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _note);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _headphones, 2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bear);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bearLastPos);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lines);
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level55)
