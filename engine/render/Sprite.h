#pragma once
// A sprite asset: a picture with its size in world units and, for sliced drawing, the widths of
// its fixed borders. The sprite "GROUP/NAME" is the entry NAME of content/sprites/GROUP.yaml (a
// map of sprite name -> sprite, one file per level or screen); a name without a slash is a
// file that holds one sprite. A sprite:
//
//   size: [2, 1.5]              # world units (required)
//   border: [0.2, 0.2, 0.2, 0.2] # left, bottom, right, top in world units (default none)
//   pivot: [0.5, 0.5]           # fraction of the size (default centre)
//   pixelsPerUnit: 100          # pixels of the image per world unit (default 100)
//   image: flowers/open.png     # picture file under content/images (optional)
//   picture: [...]              # layers of glyphs and shapes (engine/render/Picture.h)
//   faces: {sad: "😢"}           # mood word -> face glyph for face layers
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Picture.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    // Throws ContentError naming the file and field; the same name gives the same asset.
    static std::shared_ptr<Sprite> LoadAsset(const std::string& name);
    // The names of every sprite in content/sprites/GROUP.yaml ("GROUP/NAME"), in file order.
    static std::vector<std::string> NamesInGroup(const std::string& group);
    // A sprite made in code (tests, generated content).
    static std::shared_ptr<Sprite> Create(std::string name, Vector2 size, SpriteBorder border = {},
                                          float pixelsPerUnit = 100);

    const std::string& Name() const { return _name; }
    Vector2 Size() const { return _size; }
    const SpriteBorder& Border() const { return _border; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const std::string& Image() const { return _image; }
    // The picture drawn in a window; null when the sprite has none.
    const std::shared_ptr<const engine::Picture>& Picture() const { return _picture; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    void SetImage(std::string image) { _image = std::move(image); }
    void SetPicture(std::shared_ptr<const engine::Picture> picture) { _picture = std::move(picture); }

private:
    std::string _name;
    Vector2 _size;
    SpriteBorder _border;
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100;
    std::string _image;
    std::shared_ptr<const engine::Picture> _picture;
};

}  // namespace engine
