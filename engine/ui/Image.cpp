/*
 * Limits the fill fraction and lists the image's fields.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/Registry.h"
#include "engine/render/Sprite.h"

namespace engine {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Fields(FieldVisitor& f) {
    f("sprite", _sprite);
    GraphicFields(f);
    f("imageType", _type);
    // The visitor gets the raw member, past the clamp in SetFillAmount; FillAmount() clamps again
    // on reading.
    f("fillAmount", _fillAmount);
    f("preserveAspect", _preserveAspect);
}

ZERBIN_REGISTER_COMPONENT(Image)

}  // namespace engine
