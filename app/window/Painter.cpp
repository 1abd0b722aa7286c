/*
 * Draws one frame's DrawItems through SDL, in list order, so later items cover earlier ones. Draw
 * advances the frame counter, clears the target and sends each item to the method for its kind;
 * most of these end in Quad for shapes or in DrawLine for text. Content that cannot be loaded
 * falls back to a labelled box. Fonts, pictures and rendered text lines are cached between frames,
 * and lines left unused are dropped by a periodic sweep that relies on the frame counter.
 */
#include "app/window/Painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/window/TextShaping.h"
#include "engine/Log.h"
#include "engine/input/Input.h"

namespace app::window {
namespace {

constexpr SDL_Color BACKGROUND{32, 36, 44, 255};
constexpr SDL_Color SCENE_NAME{200, 204, 212, 255};
constexpr SDL_Color OUTLINE{24, 24, 30, 220};
constexpr float OUTLINE_FRACTION = 0.06f;  // of the font size
constexpr float LIGHT_TEXT = 0.6f;         // luminance above which a label gets its rim
constexpr int MIN_FONT_PIXELS = 4;
constexpr int MAX_FONT_PIXELS = 512;
// Evict runs on every 60th frame, so an idle line goes 121 to 180 frames after its last use.
constexpr long CACHE_FRAMES = 120;
constexpr float DIRECT_FRACTION = 0.15f;  // of the screen: pictures bigger than this are drawn directly  // a text line unused this long is dropped

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

float Height() { return static_cast<float>(engine::Screen::height); }

// The engine counts y from the bottom and SDL from the top.
SDL_FPoint ToTarget(engine::Vector2 p) { return {p.x, Height() - p.y}; }

// A light colour of its own for each placeholder name, so that neighbours tell apart.
engine::Color NameColor(const std::string& name) {
    // The hash picks one of 360 hues, and hue / 60 selects the sector of the colour wheel. A
    // remainder of 90 gives hue 1.5 and x 0.5, so (0.5, 1, 0) before the pastel step and (0.75, 1,
    // 0.5) after it.
    std::size_t h = std::hash<std::string>{}(name);
    float hue = static_cast<float>(h % 360) / 60.0f;
    float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = 1, g = x; break;
        case 1: r = x, g = 1; break;
        case 2: g = 1, b = x; break;
        case 3: g = x, b = 1; break;
        case 4: r = x, b = 1; break;
        default: r = 1, b = x; break;
    }
    // Pastel: halfway to white.
    return {0.5f + r * 0.5f, 0.5f + g * 0.5f, 0.5f + b * 0.5f, 1};
}

struct Bounds {
    float left, bottom, right, top;
};

// The upright box around the four corners. Text is laid out in it without rotation, so a turned
// item gets a box larger than itself.
Bounds BoundsOf(const DrawItem& item) {
    Bounds b{item.corners[0].x, item.corners[0].y, item.corners[0].x, item.corners[0].y};
    for (const auto& c : item.corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    return b;
}

}  // namespace

// The blend mode set here applies to lines and untextured quads; textures carry their own, set
// when they are created.
Painter::Painter(SDL_Renderer* renderer) : _renderer(renderer), _layered(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// The renderer and SDL_ttf must still be alive here. Pictures and fonts that failed to load are
// cached as null, hence the checks; _lines holds only lines whose texture was made.
Painter::~Painter() {
    for (auto& [path, texture] : _pictures)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, line] : _lines) SDL_DestroyTexture(line.texture);
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
}

// Opens each file and size once. A file that fails is remembered in _badFonts, so it is reported
// once and later calls go straight to the fallback. If the fallback fails too, null is cached for
// that size and returned, and callers then draw no text.
TTF_Font* Painter::Font(const std::string& file, int pixels) {
    const std::string& path = file.empty() || _badFonts.count(file) ? std::string(FALLBACK_FONT) : file;
    auto key = std::make_pair(path, pixels);
    auto found = _fonts.find(key);
    if (found != _fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    if (!font && path != FALLBACK_FONT) {
        engine::Log::Warning("Font " + path + " cannot be opened (" + TTF_GetError() + "); drawing with " + FALLBACK_FONT);
        _badFonts[path] = true;
        return Font(FALLBACK_FONT, pixels);
    }
    if (!font && !_badFonts.count(path)) {
        engine::Log::Error(std::string("No font to draw text with: ") + TTF_GetError());
        _badFonts[path] = true;
    }
    _fonts[key] = font;
    return font;
}

SDL_Texture* Painter::Picture(const std::string& path) {
    auto found = _pictures.find(path);
    if (found != _pictures.end()) return found->second;
    SDL_Texture* texture = nullptr;
    // Pictures are read as BMP (what SDL decodes by itself); others draw as placeholders.
    if (SDL_Surface* surface = SDL_LoadBMP(path.c_str())) {
        texture = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
    }
    if (!texture) engine::Log::Warning("Picture " + path + " not drawn (" + SDL_GetError() + "); a placeholder stands in");
    else SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A failure is cached as null too, so the file is neither read nor reported again on every
    // frame.
    _pictures[path] = texture;
    return texture;
}

// Cuts the right side off along the quad's own edges, which also works when it is rotated. The
// texture is cut by the same fraction rather than squeezed: a quad from x 100 to 300 with fill
// 0.25 ends at 150 and shows the left quarter of the picture. Bottom corners take v = 1 because
// texture rows run downward.
void Painter::Quad(const DrawItem& item, SDL_Texture* texture, SDL_Color color) {
    float f = std::clamp(item.fill, 0.0f, 1.0f);
    if (f <= 0 || color.a == 0) return;
    engine::Vector2 bl = item.corners[0], tl = item.corners[3];
    engine::Vector2 br = bl + (item.corners[1] - bl) * f;
    engine::Vector2 tr = tl + (item.corners[2] - tl) * f;
    SDL_Vertex v[4] = {
        {ToTarget(bl), color, {0, 1}},
        {ToTarget(br), color, {f, 1}},
        {ToTarget(tr), color, {f, 0}},
        {ToTarget(tl), color, {0, 0}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, v, 4, indices, 6);
}

void Painter::Outline(const DrawItem& item, SDL_Color color) {
    SDL_FPoint points[5];
    // The fifth point repeats the first to close the outline.
    for (int i = 0; i < 5; ++i) points[i] = ToTarget(item.corners[static_cast<std::size_t>(i % 4)]);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderDrawLinesF(_renderer, points, 5);
}

void Painter::Placeholder(const DrawItem& item) {
    // insert reports whether the name is new, which limits the warning to one per name.
    if (!item.name.empty() && _unpictured.insert(item.name).second)
        engine::Log::Warning("Sprite " + item.name + " has no picture to draw; a labelled box stands in");
    engine::Color base = NameColor(item.name);
    engine::Color tint = item.color;
    engine::Color fill{base.r * tint.r, base.g * tint.g, base.b * tint.b, tint.a * 0.85f};
    Quad(item, nullptr, ToSdl(fill));
    Outline(item, ToSdl({fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, tint.a}));
    Bounds b = BoundsOf(item);
    float w = b.right - b.left, h = b.top - b.bottom;
    if (w < 12 || h < 8 || item.name.empty()) return;
    engine::Vector2 c = item.Center();
    // Text is 30% of the box height, at most 40 pixels: a box 100 high gets 30, one 200 high gets
    // 40.
    Caption(item.name, std::min(h * 0.3f, 40.0f), c.x, c.y, w * 0.9f, ToSdl({0.1f, 0.1f, 0.12f, tint.a}));
}

void Painter::Layered(const DrawItem& item) {
    // Side lengths rather than bounds, so that turning the object does not change the texture size
    // asked for.
    float w = (item.corners[1] - item.corners[0]).Magnitude();
    float h = (item.corners[3] - item.corners[0]).Magnitude();
    // Big upright pictures are drawn layer by layer each frame: cheaper than a texture that
    // covers much of the screen.
    const auto& k = item.corners;
    bool upright = std::fabs(k[0].y - k[1].y) < 0.01f && std::fabs(k[0].x - k[3].x) < 0.01f && k[1].x > k[0].x &&
                   k[3].y > k[0].y;
    float screen = static_cast<float>(engine::Screen::width) * Height();
    // DrawDirect takes a plain rectangle and no fill, so rotated, mirrored or partly filled
    // pictures must go through a texture. On a 1080 by 1920 screen the limit is 311040 square
    // pixels: 600 by 600 is drawn directly, 500 by 500 is not.
    if (item.picture && upright && item.fill >= 1 && w * h > screen * DIRECT_FRACTION) {
        _layered.DrawDirect(*item.picture, item.face, SDL_FRect{k[0].x, Height() - k[3].y, w, h}, item.color);
        return;
    }
    SDL_Texture* texture = item.picture ? _layered.Get(item.name, *item.picture, item.face, w, h) : nullptr;
    if (!texture) {
        if (w >= 1 && h >= 1) Placeholder(item);
        return;
    }
    engine::Color c = item.color;
    // Premultiplied textures need a tint whose colour is scaled by alpha as well, or a fading
    // picture would stay too bright. White at alpha 0.5 becomes 0.5 in all four channels.
    if (_layered.Premultiplied()) c = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    Quad(item, texture, ToSdl(c));
}

// Lines are rendered in white so that one texture can be tinted to any colour. The key must name
// the font, the size and the text, because a hit is returned without comparing font or visual.
// Failures are not cached and are tried again on the next call.
Painter::CachedText* Painter::LineTexture(TTF_Font* font, const std::string& key, const std::string& visual) {
    auto found = _lines.find(key);
    if (found == _lines.end()) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, visual.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return nullptr;
        CachedText line;
        line.texture = SDL_CreateTextureFromSurface(_renderer, surface);
        line.width = surface->w;
        line.height = surface->h;
        SDL_FreeSurface(surface);
        if (!line.texture) return nullptr;
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        found = _lines.emplace(key, line).first;
    }
    found->second.lastUsed = _frame;
    return &found->second;
}

void Painter::DrawLine(TTF_Font* font, const std::string& visual, const std::string& key, float left, float top,
                       SDL_Color color, float scale, float outline) {
    if (visual.empty()) return;
    CachedText* line = LineTexture(font, key, visual);
    if (!line) return;
    // top is measured from the bottom of the screen, like the item corners.
    SDL_FRect dst{left, Height() - top, static_cast<float>(line->width) * scale, static_cast<float>(line->height) * scale};
    if (outline > 0) {
        // Light text gets a dark rim, so that it reads on any background (white labels sit on
        // white buttons and pale screens).
        SDL_SetTextureColorMod(line->texture, OUTLINE.r, OUTLINE.g, OUTLINE.b);
        SDL_SetTextureAlphaMod(line->texture, static_cast<Uint8>(color.a * OUTLINE.a / 255));
        // Eight dark copies, 45 degrees apart, go down first so that the text itself lands on top
        // of them.
        for (int i = 0; i < 8; ++i) {
            float angle = static_cast<float>(i) * 45 * engine::DEG2RAD;
            SDL_FRect rim = dst;
            rim.x += std::cos(angle) * outline;
            rim.y += std::sin(angle) * outline;
            SDL_RenderCopyF(_renderer, line->texture, nullptr, &rim);
        }
    }
    // The texture is shared by every label with the same key, so its tint is set again before each
    // copy.
    SDL_SetTextureColorMod(line->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(line->texture, color.a);
    SDL_RenderCopyF(_renderer, line->texture, nullptr, &dst);
}

// Draws one line centred on (x, y), shrunk to fit but never enlarged: text 400 wide with maxWidth
// 300 is scaled by 0.75 in both directions.
void Painter::Caption(const std::string& text, float pixels, float x, float y, float maxWidth, SDL_Color color) {
    int size = std::clamp(static_cast<int>(std::lround(pixels)), MIN_FONT_PIXELS, MAX_FONT_PIXELS);
    TTF_Font* font = Font("", size);
    if (!font) return;
    std::string visual = VisualLine(text, false);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, visual.c_str(), &w, &h) != 0 || w <= 0) return;
    float scale = std::min(1.0f, maxWidth / static_cast<float>(w));
    float fw = static_cast<float>(w) * scale, fh = static_cast<float>(h) * scale;
    DrawLine(font, visual, std::string(FALLBACK_FONT) + "|" + std::to_string(size) + "|" + visual, x - fw / 2,
             y + fh / 2, color, scale);
}

void Painter::ButtonCaption(const DrawItem& item) {
    Bounds b = BoundsOf(item);
    float w = b.right - b.left, h = b.top - b.bottom;
    if (w < 12 || h < 8 || item.name.empty()) return;
    engine::Vector2 c = item.Center();
    Caption(item.name, std::min(h * 0.3f, 40.0f), c.x, c.y, w * 0.85f, ToSdl(item.color));
}

void Painter::Text(const DrawItem& item) {
    int size = static_cast<int>(std::lround(item.fontPixels));
    if (size < MIN_FONT_PIXELS || item.color.a <= 0) return;
    size = std::min(size, MAX_FONT_PIXELS);
    TTF_Font* font = Font(item.fontFile, size);
    if (!font) return;
    Bounds b = BoundsOf(item);
    MeasureText measure = [font](const std::string& s) {
        int w = 0, h = 0;
        return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.0f;
    };
    // Wrapping works on the text in reading order; VisualLine is applied to each finished line, so
    // its reordering cannot move words between lines.
    std::vector<std::string> lines = WrapText(item.text, b.right - b.left, item.wrap, measure);
    float skip = static_cast<float>(TTF_FontLineSkip(font));
    float total = skip * static_cast<float>(lines.size());
    // Relies on the enum running left, centre, right within top, middle, bottom: a value of 5
    // gives column 2 and row 1, right and middle.
    int column = static_cast<int>(item.alignment) % 3;  // left, centre, right
    int row = static_cast<int>(item.alignment) / 3;     // top, middle, bottom
    // The top edge of the first line. For the middle row, a box from 100 to 300 with 80 pixels of
    // text starts at 240 and ends at 160.
    float top = row == 0 ? b.top : row == 1 ? (b.top + b.bottom + total) / 2 : b.bottom + total;
    SDL_Color color = ToSdl(item.color);
    // Perceived brightness: white scores 1 and gets a rim, pure green scores 0.587 and does not.
    // The rim is 3 pixels at size 50 and never below 1.5.
    float light = 0.299f * item.color.r + 0.587f * item.color.g + 0.114f * item.color.b;
    float outline = light > LIGHT_TEXT ? std::max(1.5f, static_cast<float>(size) * OUTLINE_FRACTION) : 0;
    std::string prefix = item.fontFile + "|" + std::to_string(size) + "|";
    for (const std::string& line : lines) {
        std::string visual = VisualLine(line, item.rightToLeft);
        // Measured on the string that is really drawn, as centring and right alignment depend on
        // its exact width.
        float width = measure(visual);
        float left = column == 0 ? b.left : column == 1 ? (b.left + b.right - width) / 2 : b.right - width;
        DrawLine(font, visual, prefix + visual, left, top, color, 1, outline);
        // Blank lines draw nothing but still move down, which keeps their space.
        top -= skip;
    }
}

void Painter::Evict() {
    for (auto it = _lines.begin(); it != _lines.end();) {
        if (_frame - it->second.lastUsed > CACHE_FRAMES) {
            SDL_DestroyTexture(it->second.texture);
            it = _lines.erase(it);
        } else {
            ++it;
        }
    }
}

void Painter::Draw(const std::vector<DrawItem>& items, const std::string& sceneName, bool adShowing) {
    // Must come before any drawing, as cached lines are stamped with this number.
    ++_frame;
    _layered.SetFrame(_frame);
    SDL_SetRenderDrawColor(_renderer, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
    SDL_RenderClear(_renderer);
    float w = static_cast<float>(engine::Screen::width), h = Height();
    for (const DrawItem& item : items) {
        switch (item.kind) {
            case DrawKind::Picture:
                // Tries the image file first, then the item's layered picture, and last the
                // labelled box.
                if (SDL_Texture* t = Picture(item.image)) Quad(item, t, ToSdl(item.color));
                else if (item.picture) Layered(item);
                else Placeholder(item);
                break;
            case DrawKind::Layered: Layered(item); break;
            case DrawKind::Placeholder: Placeholder(item); break;
            case DrawKind::Solid: Quad(item, nullptr, ToSdl(item.color)); break;
            case DrawKind::Text: Text(item); break;
            case DrawKind::Caption: ButtonCaption(item); break;
        }
    }
    // A scene without anything to draw yet shows its name, so that the road through the game
    // can still be followed.
    if (items.empty()) Caption(sceneName, 72, w / 2, h / 2, w * 0.9f, SCENE_NAME);
    // Drawn after the items so that it covers them; at alpha 240 the game still shows through
    // faintly.
    if (adShowing) {
        DrawItem panel;
        panel.corners = {engine::Vector2{0, 0}, {w, 0}, {w, h}, {0, h}};
        Quad(panel, nullptr, SDL_Color{8, 8, 12, 240});
        Caption("Ad", 200, w / 2, h * 0.55f, w * 0.8f, SDL_Color{255, 255, 255, 255});
        Caption("Simulated full-screen ad", 48, w / 2, h * 0.45f, w * 0.9f, SDL_Color{180, 180, 190, 255});
    }
    // Sweeping after the drawing means that lines used in this frame carry its number and stay.
    if (_frame % 60 == 0) {
        Evict();
        _layered.Evict(_frame, CACHE_FRAMES);
    }
}

}  // namespace app::window
