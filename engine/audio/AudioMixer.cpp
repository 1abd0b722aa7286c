/*
 * Loads mixers from YAML and gives access to their named float values. LoadAsset returns the
 * cached instance when there is one, so a SetFloat through one reference is seen by every other
 * holder of that mixer. Only Expose creates parameters; SetFloat and GetFloat work on existing
 * ones.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Runtime.h"
#include "engine/render/AssetFiles.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioMixer>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioMixer>> cache;
    return cache;
}
void ClearCache() { Cache().clear(); }

}  // namespace

// Clearing in both slots drops changed values too: the next load starts again from the file's
// numbers.
ZERBIN_ENGINE_SYSTEM(AudioMixerAssets, ClearCache, ClearCache)

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = _values.find(parameter);
    if (it == _values.end()) return false;
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = _values.find(parameter);
    // The caller's variable is left untouched when the parameter is missing.
    if (it == _values.end()) return false;
    value = it->second;
    return true;
}

std::shared_ptr<AudioMixer> AudioMixer::LoadAsset(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string file = assets::AssetFilePath("mixers", name);
    assets::AssetReader r(file);
    const ContentValue& root = r.Root(*LoadContentFile(file));
    r.OnlyKeys(root, {"exposed"}, "");
    auto m = std::make_shared<AudioMixer>(name);
    if (const ContentValue* exposed = r.Optional(root, "exposed")) {
        r.Map(*exposed, "exposed");
        for (auto& [key, value] : exposed->map) m->Expose(key, r.Number(value, assets::Field("exposed", key)));
    }
    Cache()[name] = m;
    return m;
}

}  // namespace engine
