#pragma once
// A material: named float properties that shaders read ("_ClipUvLeft", ...). Loaded by name
// from content/materials/NAME.yaml:
//
//   floats:
//     _ClipUvLeft: 0.728
//
// A renderer's Material() is its own copy, made from the shared material on first use, so
// setting a property on it changes only that renderer.
#include <map>
#include <memory>
#include <string>

namespace engine {

class Material {
public:
    static std::shared_ptr<Material> LoadAsset(const std::string& name);
    explicit Material(std::string name = "Default") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    // 0 for a property that was never set.
    float GetFloat(const std::string& property) const;
    bool HasProperty(const std::string& property) const { return _floats.count(property) != 0; }
    const std::map<std::string, float>& Floats() const { return _floats; }

private:
    std::string _name;
    std::map<std::string, float> _floats;
};

}  // namespace engine
