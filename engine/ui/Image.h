#pragma once
// A user-interface image: a sprite drawn in its rectangle with a colour. A filled image draws
// only the fraction FillAmount of its sprite (progress bars, lines that grow).
#include <algorithm>
#include <memory>

#include "engine/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;  // the renderer's sprite asset (engine/render)

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
    ZERBIN_COMPONENT(Image)
public:
    const std::shared_ptr<engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { _sprite = std::move(sprite); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    float FillAmount() const { return std::clamp(_fillAmount, 0.0f, 1.0f); }
    void SetFillAmount(float amount);  // clamped to [0, 1]
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    void Fields(FieldVisitor& f) override;

private:
    std::shared_ptr<engine::Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

}  // namespace engine

ZERBIN_ENUM_NAMES(engine::ImageType, {"Simple", engine::ImageType::Simple},
                  {"Sliced", engine::ImageType::Sliced}, {"Tiled", engine::ImageType::Tiled},
                  {"Filled", engine::ImageType::Filled})
