/*
 * Plays the engine's sound events through an SDL audio device. The engine's calls change the
 * mixer, while SDL pulls finished samples from the same mixer through Feed on its own audio
 * thread. Recordings are decoded to mono floats at the mixer's rate and cached by file name. If no
 * device opens, the mixer still exists and takes the same calls.
 */
#include "app/window/AudioOutput.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "app/window/DrawList.h"
#include "engine/Log.h"
#include "platform/Paths.h"

namespace app::window {
namespace {

constexpr int SAMPLE_RATE = 44100;

// SDL counts bytes and the mixer counts samples: a buffer of 1024 mono floats arrives as 4096
// bytes and is passed on as 1024.
void Feed(void* user, Uint8* stream, int bytes) {
    auto* mixer = static_cast<SoundMixer*>(user);
    mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

// Only `s` is lowered, so `suffix` must be given in lower case: "Beep.WAV" matches ".wav".
bool EndsWith(const std::string& s, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// A relative name under content/audio ("" when it would leave that folder).
std::string AudioPath(const std::string& file) {
    // Used only as a yes or no on the name; the path itself is built from `file` below.
    std::string images = ImagePath(file);  // the same name rules as pictures
    if (images.empty()) return {};
    return platform::ContentDirectory() + "/audio/" + file;
}

}  // namespace

AudioOutput::AudioOutput() : _mixer(std::make_unique<SoundMixer>(SAMPLE_RATE)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = Feed;
    want.userdata = _mixer.get();
    SDL_AudioSpec have{};
    // The final 0 allows no deviation from `want`, so SDL converts for the hardware if needed and
    // Feed can rely on mono floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        engine::Log::Warning(std::string("No sound: ") + SDL_GetError());
        // Undone here because the destructor skips its cleanup when `_device` is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; without this Feed would not be called.
    SDL_PauseAudioDevice(_device, 0);
}

AudioOutput::~AudioOutput() {
    if (_device != 0) {
        // Closing ends the callbacks, which hold a raw pointer to the mixer. It has to happen
        // here, before the members are destroyed.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Samples AudioOutput::Recording(const std::string& file) {
    if (file.empty()) return nullptr;
    auto found = _recordings.find(file);
    if (found != _recordings.end()) return found->second;
    Samples result;
    std::string path = AudioPath(file);
    if (path.empty()) {
        engine::Log::Warning("Sound file name left out (outside content/audio): " + file);
    } else if (!EndsWith(file, ".wav")) {
        // Only WAV is decoded here; other recordings play as tones.
    } else {
        SDL_AudioSpec spec{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
            engine::Log::Warning("Sound file not played (" + path + "): " + SDL_GetError());
        } else {
            SDL_AudioCVT cvt;
            if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, SAMPLE_RATE) >= 0) {
                // SDL converts in place, so the buffer needs room for the largest stage of the
                // conversion: 16-bit mono at 22050 Hz grows to four times its bytes.
                std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
                std::memcpy(buffer.data(), data, length);
                cvt.buf = buffer.data();
                cvt.len = static_cast<int>(length);
                if (SDL_ConvertAudio(&cvt) == 0) {
                    auto samples = std::make_shared<std::vector<float>>(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
                    std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(float));
                    result = std::move(samples);
                }
            }
            SDL_FreeWAV(data);
        }
    }
    // Failures are cached as null too, so a bad file is tried and reported once rather than at
    // each play.
    _recordings[file] = result;
    return result;
}

void AudioOutput::PlayVariation(const engine::SoundRecord& record, const engine::SoundVariation& variation,
                                float effectiveVolume) {
    _mixer->Play(record.id, record.group, variation.length, effectiveVolume, Recording(variation.file));
}

void AudioOutput::StopVariation(int id) { _mixer->Stop(id); }

void AudioOutput::MasterVolumeChanged(float volume) { _mixer->SetMasterVolume(volume); }

void AudioOutput::MusicChanged(const std::string& playlist, const engine::PlaylistSong* song, bool muted) {
    if (!song) {
        _mixer->SetMusic("", nullptr, muted);
        return;
    }
    // The playlist is part of the key, so songs of the same name in two playlists get different
    // keys.
    _mixer->SetMusic(playlist + "/" + song->name, Recording(song->file), muted);
}

}  // namespace app::window
