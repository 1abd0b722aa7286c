/*
 * Runs the in-level settings row, with the saved player preferences as the only record of what is
 * on. Enabling the row takes the shared pause and redraws both buttons from those preferences;
 * disabling it lets the pause go. A press reads the preference, stores the opposite, then updates
 * the sprites and plays a click. Sound also changes the mixer volume, while music goes no further
 * than its preference here.
 */
#include "shell/GamePlaySettings.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/audio/SoundManager.h"
#include "shell/GamePause.h"
#include "shell/MainMenuPopup.h"
#include "state/PlayerPrefsManager.h"
#include "shell/SceneTransitionManager.h"

ZERBIN_REGISTER_COMPONENT(GamePlaySettings)

namespace {
// An image that is not set is skipped, so a partly wired row still works.
void Show(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image) image->SetSprite(sprite);
}
}  // namespace

void GamePlaySettings::OnEnable() {
    GamePause::Hold(*this);
    // Read again on each enable, so a change made elsewhere while the row was hidden shows up.
    ShowSound(PlayerPrefsManager::SoundOn());
    ShowMusic(PlayerPrefsManager::MusicOn());
}

void GamePlaySettings::OnDisable() { GamePause::Release(*this); }

void GamePlaySettings::ShowSound(bool on) {
    Show(soundButtonBgImage, on ? onBgSprite : offBgSprite);
    Show(soundButtonImage, on ? onSoundSprite : offSoundSprite);
}

void GamePlaySettings::ShowMusic(bool on) {
    Show(musicButtonBgImage, on ? onBgSprite : offBgSprite);
    Show(musicButtonImage, on ? onMusicSprite : offMusicSprite);
}

void GamePlaySettings::SetSoundVolume(float value) {
    if (!audioMixer) return;
    // SetFloat reports failure when the mixer has no such exposed parameter. The two values used
    // are decibels: 0 leaves the level unchanged, -80 scales the amplitude by 0.0001.
    if (!audioMixer->SetFloat(SOUND_VOLUME_PARAMETER, value))
        engine::Log::Warning("GamePlaySettings: the audio mixer does not expose \"soundvol\"");
}

// The pause is not released here; that is left to OnDisable.
void GamePlaySettings::ButtonHome() { SceneTransitionManager::LoadMainScene(MainMenuPopup::None); }

void GamePlaySettings::ButtonSound() {
    if (PlayerPrefsManager::SoundOn()) {
        PlayerPrefsManager::SetSoundOn(false);
        ShowSound(false);
        // The click is requested before the volume drops to -80.
        engine::SoundManager::PlaySoundAndForget("UI_Click_Close");
        SetSoundVolume(SOUND_VOLUME_OFF);
    } else {
        PlayerPrefsManager::SetSoundOn(true);
        ShowSound(true);
        engine::SoundManager::PlaySoundAndForget("UI_Click_Generic");
        SetSoundVolume(SOUND_VOLUME_ON);
    }
}

void GamePlaySettings::ButtonMusic() {
    if (PlayerPrefsManager::MusicOn()) {
        PlayerPrefsManager::SetMusicOn(false);
        ShowMusic(false);
        engine::SoundManager::PlaySoundAndForget("UI_Click_Close");
    } else {
        PlayerPrefsManager::SetMusicOn(true);
        ShowMusic(true);
        engine::SoundManager::PlaySoundAndForget("UI_Click_Generic");
    }
}

void GamePlaySettings::Fields(engine::FieldVisitor& f) {
    f("soundButtonBgImage", soundButtonBgImage);
    f("soundButtonImage", soundButtonImage);
    f("musicButtonBgImage", musicButtonBgImage);
    f("musicButtonImage", musicButtonImage);
    f("audioMixer", audioMixer);
    f("onBgSprite", onBgSprite);
    f("offBgSprite", offBgSprite);
    f("onSoundSprite", onSoundSprite);
    f("offSoundSprite", offSoundSprite);
    f("onMusicSprite", onMusicSprite);
    f("offMusicSprite", offMusicSprite);
}

void GamePlaySettings::Methods(engine::MethodVisitor& m) {
    m("ButtonHome", [this] { ButtonHome(); });
    m("ButtonSound", [this] { ButtonSound(); });
    m("ButtonMusic", [this] { ButtonMusic(); });
}
