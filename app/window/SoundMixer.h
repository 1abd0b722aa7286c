#pragma once
// The window's sound: a small mixer of voices, so that a person hears the game's timing. A
// sound group plays its variation's recording when content provides one (a WAV file under
// content/audio), else a short tone whose pitch comes from the group's name. The playlist's
// song plays quietly and loops: its recording, or a soft four-note figure. Mono float samples.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace app::window {

// A decoded recording: mono samples at the mixer's rate.
using Samples = std::shared_ptr<const std::vector<float>>;

class SoundMixer {
public:
    static constexpr float TONE_MIN_SECONDS = 0.06f;
    static constexpr float TONE_MAX_SECONDS = 0.25f;
    static constexpr float TONE_LEVEL = 0.25f;
    static constexpr float MUSIC_LEVEL = 0.12f;

    explicit SoundMixer(int sampleRate) : _rate(sampleRate) {}
    int SampleRate() const { return _rate; }

    // `recording` null: a tone for `group`, as long as the variation but kept short.
    void Play(int id, const std::string& group, float lengthSeconds, float volume, Samples recording);
    void Stop(int id);
    // Music: a looped recording, or (null) a soft figure made from the playlist's name; an empty
    // name stops it.
    void SetMusic(const std::string& name, Samples recording, bool muted);
    // The master volume of the music (the engine applies it to effects itself).
    void SetMasterVolume(float volume);

    // Adds the next `count` samples of every voice into `out` (which it clears first).
    void Mix(float* out, int count);
    int VoiceCount() const;

    // The pitch of a group's tone: one of a few notes chosen by its name.
    static float ToneFrequency(const std::string& group);

private:
    struct Voice {
        int id = 0;
        Samples recording;   // null: a tone
        float frequency = 0;
        std::int64_t length = 0;  // samples
        std::int64_t position = 0;
        float volume = 1;
        std::int64_t offset = 0;  // music: where in the loop the voice starts
    };
    float Sample(const Voice& v, std::int64_t position) const;

    int _rate;
    mutable std::mutex _mutex;  // the audio device mixes on its own thread
    std::vector<Voice> _voices;
    std::vector<Voice> _music;  // the looping figure's notes, or one recording
    std::int64_t _musicPosition = 0;
    std::int64_t _musicLength = 0;
    bool _musicMuted = false;
    float _master = 1;
};

}  // namespace app::window
