#pragma once
// The engine's sound, heard through the window's audio device (SDL). Without a device (none on
// the machine, or a dummy driver) it still mixes, so the rest of the window works the same.
#include <map>
#include <memory>
#include <string>

#include "app/window/SoundMixer.h"
#include "engine/audio/SoundManager.h"

namespace app::window {

class AudioOutput : public engine::SoundOutput {
public:
    AudioOutput();
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool HasDevice() const { return _device != 0; }
    SoundMixer& Mixer() { return *_mixer; }

    void PlayVariation(const engine::SoundRecord& record, const engine::SoundVariation& variation,
                       float effectiveVolume) override;
    void StopVariation(int id) override;
    void MasterVolumeChanged(float volume) override;
    void MusicChanged(const std::string& playlist, const engine::PlaylistSong* song, bool muted) override;

    // A WAV file under content/audio, decoded to the mixer's format; null for other formats,
    // missing files and unsafe names (each reported once).
    Samples Recording(const std::string& file);

private:
    std::unique_ptr<SoundMixer> _mixer;
    unsigned _device = 0;
    std::map<std::string, Samples> _recordings;
};

}  // namespace app::window
