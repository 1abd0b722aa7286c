// Level 34: Tiki sings and Lily cries. A tap on one of Tiki's feet pulls off a sock, and the
// sock dropped on Tiki stuffs his mouth.
#include "levels/LevelSupport.h"

class Level34 : public levels::Level {
    ZERBIN_LEVEL(Level34)
public:
    void Start() override {
        PlayLoop("34_kardes sarki söyleme");
        ExtensionMethods::WaitAndDo(this, 5, [this] {
            if (_music->ActiveSelf()) levels::Sound("Lily  Fail");
        });
        State(_lilyAnimController, _lilylevel34RAC, "level34_lily_crying");
        State(_tikiAnimController, _tikilevel34RAC, "level34_tiki_singing");
        for (const engine::Ref<Toucher>& foot : _tikiFoots) foot->onPress.Add([this, foot] { OnFootPressed(foot); });
        _tiki->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnTikiEnter(other); });
    }

    void OnDestroy() override { StopSong(); }

private:
    // The song: plays the group, and once its variation has run (game time) plays it again
    // for as long as _music is active.
    void PlayLoop(const std::string& group) {
        const float length = engine::SoundManager::GetVariationLength(group, group + "1");
        _result = engine::SoundManager::PlaySound(group);
        ExtensionMethods::WaitAndDo(this, length, [this, group] {
            if (_music->ActiveSelf()) PlayLoop(group);
        });
    }

    void StopSong() {
        if (_result.ActingVariation && _result.ActingVariation->IsPlaying()) _result.ActingVariation->Stop();
    }

    void OnFootPressed(const engine::Ref<Toucher>& foot) {
        _sock->SetActive(true);
        State(_tikiAnimController, _tikilevel34RAC, "level34_tiki_singing_without_socks");
        foot->Interactable = false;
        levels::Sound("Blip");
    }

    // The sock reaches Tiki once: a later sock (pulled from the other foot after the win) lies
    // on Tiki again and must not end the level twice.
    void OnTikiEnter(engine::Collider2D& other) {
        if (over || !other.GameObject().CompareTag("Player")) return;
        over = true;
        _sock->SetActive(false);
        _music->SetActive(false);
        StopSong();
        levels::Sound("34_kardes agzìna corap tìkìlìnca");
        State(_tikiAnimController, _tikilevel34RAC, "level34_tiki_socks");
        State(_lilyAnimController, _lilylevel7RAC, "level7_laugh");
        levels::Sound("Lily - mutlu gulme");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilylevel34RAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilylevel7RAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikilevel34RAC);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _tikiFoots, 1);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _sock);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _tiki);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _music);
    engine::PlaySoundResult _result;
};

ZERBIN_REGISTER_COMPONENT(Level34)
