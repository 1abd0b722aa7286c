#pragma once
// Carries the font map of the text label on its object. Changing the map raises FontMapChanged
// with that label (when the object has one), so localized components refresh its font.
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "localization/FontMapInfoAsset.h"

namespace engine {
class TextLabel;
}

namespace DoredUvuraz::LocalizationSystem::Core {

class FontMapContainer : public engine::Component {
    ZERBIN_COMPONENT(FontMapContainer)
public:
    static inline engine::Event<engine::TextLabel&> FontMapChanged;

    const std::shared_ptr<FontMapInfoAsset>& FontMap() const { return _fontMap; }
    void SetFontMap(std::shared_ptr<FontMapInfoAsset> fontMap);

    void Fields(engine::FieldVisitor& f) override;

private:
    std::shared_ptr<FontMapInfoAsset> _fontMap;
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
