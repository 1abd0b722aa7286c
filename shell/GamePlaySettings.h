#pragma once
// The in-level settings row: home, sound and music. The game stands still while the row is
// shown (it holds the shared pause from being enabled until it is disabled).
#include <memory>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class GamePlaySettings : public engine::Component {
    ZERBIN_COMPONENT(GamePlaySettings)
public:
    // The mixer's exposed sound-effects volume and its two values (decibels).
    static constexpr const char* SOUND_VOLUME_PARAMETER = "soundvol";
    static constexpr float SOUND_VOLUME_ON = 0;
    static constexpr float SOUND_VOLUME_OFF = -80;

    void ButtonHome();
    void ButtonSound();
    void ButtonMusic();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    engine::Ref<engine::Image> soundButtonBgImage;
    engine::Ref<engine::Image> soundButtonImage;
    engine::Ref<engine::Image> musicButtonBgImage;
    engine::Ref<engine::Image> musicButtonImage;
    std::shared_ptr<engine::AudioMixer> audioMixer;
    std::shared_ptr<engine::Sprite> onBgSprite;
    std::shared_ptr<engine::Sprite> offBgSprite;
    std::shared_ptr<engine::Sprite> onSoundSprite;
    std::shared_ptr<engine::Sprite> offSoundSprite;
    std::shared_ptr<engine::Sprite> onMusicSprite;
    std::shared_ptr<engine::Sprite> offMusicSprite;

private:
    void ShowSound(bool on);
    void ShowMusic(bool on);
    void SetSoundVolume(float value);
};
