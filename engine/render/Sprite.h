#pragma once
// A sprite asset: a picture with its size in world units and, for sliced drawing, the widths of
// its fixed borders. Loaded by name from content/sprites/NAME.yaml:
//
//   size: [2, 1.5]              # world units (required)
//   border: [0.2, 0.2, 0.2, 0.2] # left, bottom, right, top in world units (default none)
//   pivot: [0.5, 0.5]           # fraction of the size (default centre)
//   pixelsPerUnit: 100          # pixels of the image per world unit (default 100)
//   image: flowers/open.png     # picture file under content/images (optional)
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    // Throws ContentError naming the file and field; the same name gives the same asset.
    static std::shared_ptr<Sprite> LoadAsset(const std::string& name);
    // A sprite made in code (tests, generated content).
    static std::shared_ptr<Sprite> Create(std::string name, Vector2 size, SpriteBorder border = {},
                                          float pixelsPerUnit = 100);

    const std::string& Name() const { return _name; }
    Vector2 Size() const { return _size; }
    const SpriteBorder& Border() const { return _border; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const std::string& Image() const { return _image; }

private:
    std::string _name;
    Vector2 _size;
    SpriteBorder _border;
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100;
    std::string _image;
};

}  // namespace engine
