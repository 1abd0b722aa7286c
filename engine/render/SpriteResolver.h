#pragma once
// Shows, on the sprite renderer of its object, the sprite of a category and label from the
// nearest SpriteLibrary on its object or above it. Content fields:
//   category: upper_body
//   label: standard
#include <string>

#include "engine/Component.h"

namespace engine {

class SpriteLibrary;

class SpriteResolver : public Component {
    ZERBIN_COMPONENT(SpriteResolver)
public:
    // Stores the category and label and shows their sprite at once. Answers false (and leaves
    // the sprite as it is) when there is no renderer, no library or no such entry.
    bool SetCategoryAndLabel(const std::string& category, const std::string& label);
    const std::string& GetCategory() const { return _category; }
    const std::string& GetLabel() const { return _label; }
    // Shows the sprite of the stored category and label again (after a library swap).
    bool ResolveSpriteToSpriteRenderer();
    // The library it reads: the nearest SpriteLibrary on its object or above it.
    SpriteLibrary* Library() const;

    void OnEnable() override;
    void Fields(FieldVisitor& f) override;

private:
    std::string _category;
    std::string _label;
};

}  // namespace engine
