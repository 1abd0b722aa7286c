#pragma once
// A colour value asset, loaded by name from content/values/NAME.yaml:
//   InitialValue: [1, 0.5, 0, 1]     # or "#FF8000"
#include <memory>
#include <string>

#include "engine/Math.h"
#include "foundation/blocks/ValueBase.h"

namespace DoredUvuraz::Utilities::ValueTypes {

class ColorValue : public ValueBase<engine::Color> {
public:
    // The asset of that name, loaded (and so reset) once per run; throws engine::ContentError.
    static std::shared_ptr<ColorValue> LoadAsset(const std::string& name);
};

}  // namespace DoredUvuraz::Utilities::ValueTypes
