/*
 * Stores a label's font map, announces a change through one static event, and registers the
 * component.
 */
#include "localization/FontMapContainer.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/ui/Text.h"

namespace DoredUvuraz::LocalizationSystem::Core {

void FontMapContainer::SetFontMap(std::shared_ptr<FontMapInfoAsset> fontMap) {
    _fontMap = std::move(fontMap);
    // The map is already stored here, so a component without an object keeps it but raises no
    // event.
    if (!HasObject()) return;
    if (auto* label = GameObject().GetComponent<engine::TextLabel>()) FontMapChanged.Invoke(*label);
}

void FontMapContainer::Fields(engine::FieldVisitor& f) {
    f("_fontMap", _fontMap);
}

}  // namespace DoredUvuraz::LocalizationSystem::Core

using DoredUvuraz::LocalizationSystem::Core::FontMapContainer;
ZERBIN_REGISTER_COMPONENT(FontMapContainer)
