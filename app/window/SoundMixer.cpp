/*
 * Adds short effect voices and one looping piece of music into a mono float buffer. Play and
 * SetMusic prepare their voices first and take the mutex only to hand them over; Mix holds the
 * same mutex for its whole summing pass. An effect voice carries its own position and is dropped
 * once that reaches its length, while the music's voices stay put and are read at one shared loop
 * position. Both kinds go through Sample, which reads a recording or computes a sine.
 */
#include "app/window/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app::window {
namespace {

constexpr float TWO_PI = 6.28318530718f;
constexpr float FADE_SECONDS = 0.01f;  // attack and release, so tones start and end without a click
constexpr float MUSIC_NOTE_SECONDS = 0.5f;
// A major pentatonic scale over two octaves: tones that sound well together.
constexpr float NOTES[] = {523.25f, 587.33f, 659.25f, 783.99f, 880.00f, 1046.50f, 1174.66f, 1318.51f, 1567.98f, 1760.00f};

}  // namespace

float SoundMixer::ToneFrequency(const std::string& group) {
    std::size_t h = std::hash<std::string>{}(group);
    return NOTES[h % std::size(NOTES)];
}

// The id is not checked for duplicates, so several voices may share one and Stop then removes them
// all.
void SoundMixer::Play(int id, const std::string& group, float lengthSeconds, float volume, Samples recording) {
    Voice v;
    v.id = id;
    v.volume = std::max(volume, 0.0f);
    if (recording && !recording->empty()) {
        v.recording = std::move(recording);
        v.length = static_cast<std::int64_t>(v.recording->size());
    } else {
        // A two-second variation is cut to 0.25 s, which at 48000 Hz makes 12000 samples.
        float seconds = std::clamp(lengthSeconds, TONE_MIN_SECONDS, TONE_MAX_SECONDS);
        v.frequency = ToneFrequency(group);
        v.length = static_cast<std::int64_t>(seconds * static_cast<float>(_rate));
        v.volume *= TONE_LEVEL;
    }
    std::lock_guard lock(_mutex);
    _voices.push_back(std::move(v));
}

void SoundMixer::Stop(int id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_voices, [id](const Voice& v) { return v.id == id; });
}

void SoundMixer::SetMusic(const std::string& name, Samples recording, bool muted) {
    std::vector<Voice> music;
    std::int64_t length = 0;
    if (!name.empty()) {
        if (recording && !recording->empty()) {
            Voice v;
            v.recording = std::move(recording);
            v.length = static_cast<std::int64_t>(v.recording->size());
            v.volume = MUSIC_LEVEL;
            length = v.length;
            music.push_back(std::move(v));
        } else {
            // Four soft notes an octave down, picked from the name, one after the other.
            std::size_t h = std::hash<std::string>{}(name);
            std::int64_t note = static_cast<std::int64_t>(MUSIC_NOTE_SECONDS * static_cast<float>(_rate));
            for (int i = 0; i < 4; ++i) {
                Voice v;
                // Each note drops four more bits of the hash before the modulo. If h were 0x25,
                // the first index is 37 % 10 = 7 (1318.51, halved to about 659 Hz) and the second
                // is 2 (about 330 Hz).
                v.frequency = NOTES[(h >> (i * 4)) % std::size(NOTES)] / 2;
                v.length = note;
                v.offset = note * i;  // starts i notes into the figure
                v.volume = MUSIC_LEVEL * 0.5f;
                music.push_back(v);
            }
            length = note * 4;
        }
    }
    std::lock_guard lock(_mutex);
    // Notes, length and position change under one lock, so Mix cannot pair new notes with an old
    // loop length.
    _music = std::move(music);
    _musicLength = length;
    _musicPosition = 0;
    _musicMuted = muted;
}

void SoundMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(_mutex);
    _master = std::clamp(volume, 0.0f, 1.0f);
}

int SoundMixer::VoiceCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_voices.size());
}

float SoundMixer::Sample(const Voice& v, std::int64_t position) const {
    // Silence outside the voice's range is what lets Mix add up all four music notes and hear one
    // at a time.
    if (position < 0 || position >= v.length) return 0;
    if (v.recording) return (*v.recording)[static_cast<std::size_t>(position)] * v.volume;
    float fade = FADE_SECONDS * static_cast<float>(_rate);
    // Distance to the nearer end of the tone. At 48000 Hz the fade is 480 samples, so position 120
    // plays at a quarter of its level.
    float edge = static_cast<float>(std::min(position, v.length - 1 - position));
    float envelope = std::min(1.0f, edge / fade);
    float t = static_cast<float>(position) / static_cast<float>(_rate);
    return std::sin(TWO_PI * v.frequency * t) * v.volume * envelope;
}

void SoundMixer::Mix(float* out, int count) {
    std::fill(out, out + count, 0.0f);
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices)
        for (int i = 0; i < count && v.position < v.length; ++i, ++v.position) out[i] += Sample(v, v.position);
    std::erase_if(_voices, [](const Voice& v) { return v.position >= v.length; });
    if (_musicLength > 0 && !_musicMuted) {
        for (int i = 0; i < count; ++i) {
            // Wraps inside a buffer too: with a length of 96000 and a position of 95900, i = 150
            // reads sample 50.
            std::int64_t at = (_musicPosition + i) % _musicLength;
            // Effects come with the master volume applied; the music gets it here.
            for (const Voice& v : _music) out[i] += Sample(v, at - v.offset) * _master;
        }
    }
    if (_musicLength > 0) _musicPosition = (_musicPosition + count) % _musicLength;
    // Clamping comes last because only the finished sum shows whether overlapping voices exceed
    // full scale.
    for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace app::window
