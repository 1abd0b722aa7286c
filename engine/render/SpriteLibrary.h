#pragma once
// Sprite libraries: a character's sprites by category and label, and the component that gives
// an object tree its library. Loaded by name from content/spritelibraries/NAME.yaml:
//
//   categories:
//     upper_body:                 # category
//       standard: lily_body       # label: sprite asset name
//       blue_shirt: lily_body_blue
//
// Category and label names are matched code point for code point.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteLibraryAsset {
public:
    static std::shared_ptr<SpriteLibraryAsset> LoadAsset(const std::string& name);
    explicit SpriteLibraryAsset(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    // Null when the category or label is missing.
    std::shared_ptr<Sprite> GetSprite(const std::string& category, const std::string& label) const;
    std::vector<std::string> GetCategoryNames() const;
    std::vector<std::string> GetCategoryLabelNames(const std::string& category) const;
    // Adds or replaces one entry (assets made in code).
    void AddCategoryLabel(const std::string& category, const std::string& label, std::shared_ptr<Sprite> sprite);

private:
    struct Entry {
        std::string label;
        std::shared_ptr<Sprite> sprite;
    };
    std::string _name;
    std::vector<std::pair<std::string, std::vector<Entry>>> _categories;  // in file order
};

// Gives its object and the objects below it a sprite library. Content field:
//   spriteLibraryAsset: lily
class SpriteLibrary : public Component {
    ZERBIN_COMPONENT(SpriteLibrary)
public:
    std::shared_ptr<engine::SpriteLibraryAsset> SpriteLibraryAsset() const { return _asset; }
    void SetSpriteLibraryAsset(std::shared_ptr<engine::SpriteLibraryAsset> asset);
    void Fields(FieldVisitor& f) override;

private:
    std::shared_ptr<engine::SpriteLibraryAsset> _asset;
};

}  // namespace engine
