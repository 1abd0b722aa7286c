#pragma once
// An audio mixer asset with exposed float parameters (volumes in decibels). Loaded by name
// from content/mixers/NAME.yaml:
//
//   exposed:
//     soundvol: 0
//
// All references to one mixer share its values for the run.
#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioMixer {
public:
    static std::shared_ptr<AudioMixer> LoadAsset(const std::string& name);
    explicit AudioMixer(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    // False (and no change) when the parameter is not exposed.
    bool SetFloat(const std::string& parameter, float value);
    // False when the parameter is not exposed.
    bool GetFloat(const std::string& parameter, float& value) const;
    void Expose(const std::string& parameter, float value) { _values[parameter] = value; }

private:
    std::string _name;
    std::map<std::string, float> _values;
};

}  // namespace engine
