#pragma once
// A sound source on an object, with its own volume. Content fields:
//   volume: 0.5
//   mute: false
#include <algorithm>

#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
    ZERBIN_COMPONENT(AudioSource)
public:
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    void Fields(FieldVisitor& f) override;

private:
    float _volume = 1;
    bool _mute = false;
};

}  // namespace engine
