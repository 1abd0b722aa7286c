#pragma once
// The font of one language: a label font, its material and whether the language is written
// right to left. Loaded by name from content/localization/fonts/NAME.yaml:
//
//   _font: LilitaOne-Regular       # a font asset (content/fonts/NAME.yaml)
//   _material: LilitaOne-Outline   # a material (content/materials/NAME.yaml), optional
//   _rightToLeft: false            # optional, default false
#include <memory>
#include <string>

namespace engine {
class FontAsset;
class Material;
}  // namespace engine

namespace DoredUvuraz::LocalizationSystem::Core {

class FontInfoAsset {
public:
    FontInfoAsset() = default;
    FontInfoAsset(std::shared_ptr<engine::FontAsset> font, std::shared_ptr<engine::Material> material,
                  bool rightToLeft)
        : _font(std::move(font)), _material(std::move(material)), _rightToLeft(rightToLeft) {}

    const std::shared_ptr<engine::FontAsset>& Font() const { return _font; }
    const std::shared_ptr<engine::Material>& Material() const { return _material; }
    bool RightToLeft() const { return _rightToLeft; }

    // The cached asset of that name; throws engine::ContentError for a missing or bad file.
    static std::shared_ptr<FontInfoAsset> LoadAsset(const std::string& name);

private:
    std::shared_ptr<engine::FontAsset> _font;
    std::shared_ptr<engine::Material> _material;
    bool _rightToLeft = false;
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
