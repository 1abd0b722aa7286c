/*
 * Registers the AudioSource component and hands its volume and mute to field visitors.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Fields.h"
#include "engine/Registry.h"

namespace engine {

ZERBIN_REGISTER_COMPONENT(AudioSource)

void AudioSource::Fields(FieldVisitor& f) {
    f("volume", _volume);
    f("mute", _mute);
}

}  // namespace engine
