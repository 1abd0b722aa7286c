/*
 * Turns a stored category and label into a sprite on the renderer of the same object. Setting a
 * new pair, enabling the component and swapping the library all lead to
 * ResolveSpriteToSpriteRenderer, which searches for the library anew on each call instead of
 * keeping a pointer to it.
 */
#include "engine/render/SpriteResolver.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

ZERBIN_REGISTER_COMPONENT(SpriteResolver)

SpriteLibrary* SpriteResolver::Library() const {
    return HasObject() ? GameObject().GetComponentInParent<SpriteLibrary>() : nullptr;
}

bool SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
    // Both names are stored before the lookup and stay stored if it fails, so a later library swap
    // can still show them.
    _category = category;
    _label = label;
    return ResolveSpriteToSpriteRenderer();
}

bool SpriteResolver::ResolveSpriteToSpriteRenderer() {
    // An empty category counts as nothing chosen and fails without a warning; an empty label still
    // goes to the lookup.
    if (!HasObject() || _category.empty()) return false;
    SpriteRenderer* renderer = GameObject().GetComponent<SpriteRenderer>();
    SpriteLibrary* library = Library();
    if (!renderer || !library || !library->SpriteLibraryAsset()) {
        Log::Warning("SpriteResolver on \"" + GameObject().Path() + "\": no sprite renderer or sprite library");
        return false;
    }
    auto sprite = library->SpriteLibraryAsset()->GetSprite(_category, _label);
    if (!sprite) {
        Log::Warning("SpriteResolver on \"" + GameObject().Path() + "\": library \"" +
                     library->SpriteLibraryAsset()->Name() + "\" has no label \"" + _label + "\" in category \"" +
                     _category + "\"");
        return false;
    }
    renderer->SetSprite(std::move(sprite));
    return true;
}

void SpriteResolver::OnEnable() { ResolveSpriteToSpriteRenderer(); }

void SpriteResolver::Fields(FieldVisitor& f) {
    f("category", _category);
    f("label", _label);
}

}  // namespace engine
