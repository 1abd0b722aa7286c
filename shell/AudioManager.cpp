/*
 * Sets the SFX bus and the playlists separately and in both directions, so one that was muted
 * before is opened again when its switch is on.
 */
#include "shell/AudioManager.h"

#include "engine/Registry.h"
#include "engine/audio/SoundManager.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(AudioManager)

void AudioManager::Start() {
    if (PlayerPrefsManager::SoundOn()) engine::SoundManager::UnmuteBus("SFX");
    else engine::SoundManager::MuteBus("SFX");
    if (PlayerPrefsManager::MusicOn()) engine::SoundManager::UnmuteAllPlaylists();
    else engine::SoundManager::MuteAllPlaylists();
}
