/*
 * Builds the flat list of items to paint for one frame. Collect walks the active scene and then
 * the persistent one, and puts what is visible into three groups: sprites, world text and canvas
 * items. The Add functions work out each item's screen corners, look and sort key. Each group is
 * sorted by itself and appended in that order, so a canvas item follows every sprite and world
 * text whatever their layers are.
 */
#include "app/window/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Paths.h"

namespace app::window {
namespace {

// World text: the font size is the text's height in world units, as level scenes write it.
constexpr float WORLD_TEXT_UNITS_PER_POINT = 1.0f;

// A draw item with its sort key, compared by layer, then order, then index.
struct Keyed {
    int layer;
    int order;
    int index;  // scene order: twice the object's place, plus one for captions after its children
    DrawItem item;
};

// Accepts a non-empty relative name without backslashes, control characters or a ".." part. Only a
// whole part counts: "a/../b" is refused, "a..b/c" passes.
bool SafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and fail the test.
    for (unsigned char c : path)
        if (c < 0x20) return false;
    return true;
}

// An absolute font path is used as it stands, a relative one is placed under the content
// directory. The result is empty when the label has no font file or the name is refused.
std::string FontPath(const engine::TextLabel& label) {
    const auto& font = label.Font();
    if (!font || font->File().empty()) return {};
    const std::string& file = font->File();
    if (file.front() == '/') return file;
    return SafeRelative(file) ? platform::ContentDirectory() + "/" + file : std::string();
}

engine::Vector2 ToScreen(const engine::Camera& camera, engine::Vector3 world) {
    engine::Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The corners run (left, bottom), (right, bottom), (right, top), (left, top) in terms of x and y,
// the same order as in SpriteCorners, so both kinds of box can be read alike.
std::array<engine::Vector2, 4> RectCorners(const engine::Rect& r) {
    return {engine::Vector2{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
}

// The sprite's box on screen through the whole transform chain (rotation and scale included).
std::array<engine::Vector2, 4> SpriteCorners(const engine::Camera& camera, const engine::Transform& t,
                                             engine::Vector2 size, engine::Vector2 pivot) {
    // The pivot is a fraction of the size and sits at the local origin: size 2 by 1 with pivot
    // (0.5, 0) spans -1 to 1 across and 0 to 1 upward. Each corner is transformed by itself
    // because a rotated box is no longer aligned to the screen.
    float left = -pivot.x * size.x, right = (1 - pivot.x) * size.x;
    float bottom = -pivot.y * size.y, top = (1 - pivot.y) * size.y;
    return {ToScreen(camera, t.TransformPoint({left, bottom, 0})), ToScreen(camera, t.TransformPoint({right, bottom, 0})),
            ToScreen(camera, t.TransformPoint({right, top, 0})), ToScreen(camera, t.TransformPoint({left, top, 0}))};
}

// The picture of `sprite` on `item`: its file when it has one, else its layers, else a box.
void SetLook(const std::shared_ptr<engine::Sprite>& sprite, engine::GameObject& owner, DrawItem& item) {
    item.name = sprite->Name();
    item.image = ImagePath(sprite->Image());
    item.picture = sprite->Picture();
    item.kind = !item.image.empty() ? DrawKind::Picture : item.picture ? DrawKind::Layered : DrawKind::Placeholder;
    if (!item.picture || !item.picture->HasFace()) return;
    // The animator may sit on an object above the sprite's. Its current state names, one per
    // animator layer and in layer order, decide which face is shown; without an animator the item
    // keeps its default face.
    engine::Animator* animator = owner.GetComponentInParent<engine::Animator>();
    if (!animator) return;
    std::vector<std::string> states;
    for (int i = 0; i < animator->LayerCount(); ++i) states.push_back(animator->CurrentStateName(i));
    item.face = item.picture->Face(states, "");
}

void AddSprite(const engine::Camera& camera, engine::SpriteRenderer& r, int index, std::vector<Keyed>& out) {
    const auto& sprite = r.Sprite();
    if (!sprite) return;
    DrawItem item;
    engine::Vector2 size = r.DrawnSize();
    // A NaN or infinite size would carry over into all four corners, so such a sprite is left out.
    if (!(std::isfinite(size.x) && std::isfinite(size.y))) return;
    item.corners = SpriteCorners(camera, r.Transform(), size, sprite->Pivot());
    item.color = r.Color();
    SetLook(sprite, r.GameObject(), item);
    out.push_back({engine::SortingLayer::GetLayerValueFromID(r.SortingLayerID()), r.SortingOrder(), index, std::move(item)});
}

// Fills what world and canvas text have in common. Corners and pixel size are left to the callers,
// since each derives its scale differently. AddWorldText overrides wrap and alignment, so it has
// to do that after this call.
void FillText(const engine::TextLabel& label, DrawItem& item) {
    item.kind = DrawKind::Text;
    item.text = label.VisibleText();
    item.fontFile = FontPath(label);
    item.alignment = label.Alignment();
    item.rightToLeft = label.IsRightToLeftText();
    item.wrap = label.EnableWordWrapping();
    item.color = label.DrawnColor();
}

// A label without a rectangle, placed at its object's position in the world.
void AddWorldText(const engine::Camera& camera, engine::TextLabel& label, int index, std::vector<Keyed>& out) {
    DrawItem item;
    FillText(label, item);
    if (item.text.empty()) return;
    // The orthographic size is half the view's height in world units: 1080 pixels at size 5 give
    // 108 pixels per unit, so font size 2 at scale 1 becomes 216 pixels. The lower bound avoids a
    // division by zero.
    float pixelsPerUnit = static_cast<float>(engine::Screen::height) / (2 * std::max(camera.OrthographicSize(), 1e-3f));
    engine::Vector3 scale = label.Transform().LossyScale();
    item.fontPixels = label.FontSize() * WORLD_TEXT_UNITS_PER_POINT * pixelsPerUnit * std::fabs(scale.y);
    engine::Vector2 at = ToScreen(camera, label.Transform().Position());
    // No rectangle to wrap in: a box wide enough for one line, centred on the object.
    float width = static_cast<float>(engine::Screen::width);
    // With a 1920 pixel wide screen, the object at (960, 540) and 216 font pixels, the box starts
    // at (0, 324) and measures 1920 by 432, which puts its centre on the object.
    item.corners = RectCorners({at.x - width / 2, at.y - item.fontPixels, width, item.fontPixels * 2});
    item.wrap = false;
    item.alignment = engine::TextAlignment::Center;
    // World labels all share layer ID 0 and order 0, so scene order alone decides among them.
    out.push_back({engine::SortingLayer::GetLayerValueFromID(0), 0, index, std::move(item)});
}

void AddImage(engine::Image& image, const engine::RectTransform& rt, const engine::Canvas& sorting, int index,
              std::vector<Keyed>& out) {
    DrawItem item;
    engine::Rect rect = rt.ScreenRect();
    const auto& sprite = image.Sprite();
    if (sprite && image.PreserveAspect() && sprite->Size().x > 0 && sprite->Size().y > 0 && rect.height != 0) {
        float aspect = sprite->Size().x / sprite->Size().y;
        float w = rect.width, h = rect.height;
        // Shrinks the side that is too long and centres the rest: a square sprite in a 200 by 100
        // rectangle has 2 > 1, so it becomes 100 wide and moves right by 50. The height check
        // above keeps this division from dividing by zero.
        if (w / h > aspect) w = h * aspect;
        else h = w / aspect;
        rect = {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
    }
    item.corners = RectCorners(rect);
    item.color = image.DrawnColor();
    item.overlay = true;
    if (image.Type() == engine::ImageType::Filled) item.fill = image.FillAmount();
    if (!sprite) {
        item.kind = DrawKind::Solid;
    } else {
        SetLook(sprite, image.GameObject(), item);
    }
    out.push_back({sorting.SortingLayerValue(), sorting.SortingOrder(), index, std::move(item)});
}

void AddCanvasText(engine::TextLabel& label, const engine::RectTransform& rt, const engine::Canvas& sorting, int index,
                   std::vector<Keyed>& out) {
    DrawItem item;
    FillText(label, item);
    if (item.text.empty()) return;
    engine::Rect rect = rt.ScreenRect();
    engine::Rect local = rt.Rect();
    // Screen pixels per canvas unit, taken from the widths: a rectangle 100 units wide that covers
    // 250 pixels gives 2.5, so font size 20 becomes 50 pixels. A rectangle of zero width falls
    // back to 1.
    float unit = local.width != 0 ? std::fabs(rect.width / local.width) : 1;
    item.fontPixels = label.FontSize() * unit;
    item.corners = RectCorners(rect);
    item.overlay = true;
    out.push_back({sorting.SortingLayerValue(), sorting.SortingOrder(), index, std::move(item)});
}

// Must count exactly the objects for which Collect raises its index, those active in the
// hierarchy, or captions would be sorted into the wrong place.
int ActiveDescendants(const engine::GameObject& o) {
    int n = 0;
    for (const engine::Transform* child : o.Transform().Children()) {
        const engine::GameObject& c = child->GameObject();
        if (c.ActiveInHierarchy()) n += 1 + ActiveDescendants(c);
    }
    return n;
}

std::string CaptionOf(const std::string& objectName) {
    const std::string suffix = "Button";
    // The strict size comparison keeps an object named just "Button" from ending up with an empty
    // caption: "PlayButton" gives "Play", "Button" stays.
    if (objectName.size() > suffix.size() && objectName.ends_with(suffix))
        return objectName.substr(0, objectName.size() - suffix.size());
    return objectName;
}

// The caption of a button that shows nothing but a plain box, placed after the objects under it.
void AddButtonCaption(engine::GameObject& o, const DrawItem& box, int place, std::vector<Keyed>& out,
                      int layer, int order) {
    if (box.kind != DrawKind::Solid || box.color.a <= 0 || o.Name().empty()) return;
    // A label on the button or under it already serves as its caption.
    if (!o.GetComponent<engine::Button>() || o.GetComponentInChildren<engine::TextLabel>()) return;
    DrawItem item;
    item.kind = DrawKind::Caption;
    item.corners = box.corners;
    item.name = CaptionOf(o.Name());
    // Dark on light boxes, light on dark ones.
    float light = 0.299f * box.color.r + 0.587f * box.color.g + 0.114f * box.color.b;
    // White has brightness 1 and gets dark text, pure blue has 0.114 and gets white. The box's
    // alpha is taken over so that the caption fades along with it.
    item.color = light > 0.5f ? engine::Color{0.12f, 0.12f, 0.14f, box.color.a} : engine::Color{1, 1, 1, box.color.a};
    item.overlay = true;
    // A button at place 3 with two active descendants gets 2 * (3 + 2) + 1 = 11: after its last
    // descendant at 10, before the next object at 12. `box` may refer into `out` itself, so it
    // must not be read after this push_back, which can move the storage.
    out.push_back({layer, order, 2 * (place + ActiveDescendants(o)) + 1, std::move(item)});
}

void Collect(const engine::Scene& scene, const engine::Camera& camera, int& index, std::vector<Keyed>& world,
             std::vector<Keyed>& text, std::vector<Keyed>& ui) {
    scene.ForEachObject([&](engine::GameObject& o) {
        if (!o.ActiveInHierarchy()) return;
        // Only active objects are numbered, and before their items are added, so all items of one
        // object share its number.
        ++index;
        for (auto* r : o.GetComponents<engine::SpriteRenderer>())
            if (r->IsActiveAndEnabled()) AddSprite(camera, *r, 2 * index, world);
        auto* rt = o.GetComponent<engine::RectTransform>();
        for (auto* image : o.GetComponents<engine::Image>()) {
            if (!image->IsActiveAndEnabled() || !rt) continue;
            const engine::Canvas* canvas = image->Canvas();
            if (!canvas || !canvas->IsVisible()) continue;
            // Visibility is asked of the image's own canvas, while layer and order come from its
            // sorting canvas, which may be a different one.
            const engine::Canvas& sorting = *canvas->SortingCanvas();
            AddImage(*image, *rt, sorting, 2 * index, ui);
            AddButtonCaption(o, ui.back().item, index, ui, sorting.SortingLayerValue(), sorting.SortingOrder());
        }
        for (auto* label : o.GetComponents<engine::TextLabel>()) {
            if (!label->IsActiveAndEnabled()) continue;
            const engine::Canvas* canvas = label->Canvas();
            // A label with a rectangle but no visible canvas is not drawn at all; only one without
            // a rectangle counts as world text.
            if (rt && canvas && canvas->IsVisible()) AddCanvasText(*label, *rt, *canvas->SortingCanvas(), 2 * index, ui);
            else if (!rt) AddWorldText(camera, *label, 2 * index, text);
        }
    });
}

void SortInto(std::vector<Keyed>& keyed, std::vector<DrawItem>& out) {
    // The stable sort keeps items with equal keys, such as two images on one object, in the order
    // they were added.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.layer, a.order, a.index) < std::tie(b.layer, b.order, b.index);
    });
    for (auto& k : keyed) out.push_back(std::move(k.item));
}

}  // namespace

// Checks only the name, not whether the file exists. An empty result makes SetLook fall back to
// the sprite's layers or a placeholder.
std::string ImagePath(const std::string& image) {
    if (!SafeRelative(image)) return {};
    return platform::ContentDirectory() + "/images/" + image;
}

std::vector<DrawItem> BuildDrawList() {
    const engine::Camera& camera = *engine::Camera::Main();
    std::vector<Keyed> world, text, ui;
    // One counter for both scenes: persistent objects are numbered after the active scene's, so
    // they come later at equal layer and order.
    int index = 0;
    Collect(engine::SceneManager::ActiveScene(), camera, index, world, text, ui);
    Collect(engine::SceneManager::PersistentScene(), camera, index, world, text, ui);
    std::vector<DrawItem> out;
    out.reserve(world.size() + text.size() + ui.size());
    SortInto(world, out);
    SortInto(text, out);
    SortInto(ui, out);
    return out;
}

}  // namespace app::window
