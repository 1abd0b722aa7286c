// Colour value assets as objects of phrase slots (type "ColorValue" in the phrase asset): a
// Localizer's colour entry reads the asset's run-time value when it applies it.
#include "foundation/blocks/ColorValue.h"
#include "localization/SlotAsset.h"
#include "localization/SlotColor.h"

namespace {

using DoredUvuraz::LocalizationSystem::Core::SlotAsset;
using DoredUvuraz::LocalizationSystem::Core::SlotAssetTypes;
using DoredUvuraz::LocalizationSystem::Core::SlotColor;
using DoredUvuraz::Utilities::ValueTypes::ColorValue;

const bool registered = [] {
    SlotAssetTypes::Register("ColorValue", [](const std::string& name) {
        std::shared_ptr<ColorValue> value = ColorValue::LoadAsset(name);
        if (!value) return SlotAsset{};
        auto color = std::make_shared<SlotColor>(SlotColor{[value] { return value->RuntimeValue(); }});
        return SlotAsset::Of(std::move(color), "ColorValue", name);
    });
    return true;
}();

}  // namespace
