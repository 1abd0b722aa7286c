/*
 * Turns layered pictures into pixels with SDL, either into a cached texture or straight onto the
 * current target. Get rounds the wanted size up with Step, looks the picture up by name, address,
 * face and size, and lets Render draw it on a miss; DrawDirect bypasses that cache. Both paths set
 * the shared origin and tint, then run DrawLayer over the layers in list order, so later layers
 * cover earlier ones. Glyph layers are copied from cached glyph textures and shapes become
 * triangles. SetFrame has to run before a frame's Get calls, because Evict judges age by the frame
 * number they store.
 */
#include "app/window/PictureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"

namespace app::window {
namespace {

constexpr float STEP_FACTOR = 1.1f;
constexpr int MIN_PIXELS = 4;
constexpr int MAX_PIXELS = 2048;
constexpr int SUPERSAMPLE_BELOW = 1024;  // pictures up to this size are drawn at twice their size
constexpr int EMOJI_PIXELS = 109;        // the emoji font's own bitmap size
constexpr int TEXT_PIXELS = 96;
constexpr float PI = 3.14159265358979f;

// Clamps before scaling, so that a colour times a tint above 1 stays at 255 instead of wrapping;
// 0.5 gives 127.5, rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// A layer's box on the picture's texture: local points (pixels, y up, from the box's centre)
// flipped, turned and placed.
struct Box {
    float cx, cy;        // centre in texture pixels (y down)
    float width, height; // pixels
    float cosr, sinr;
    bool flipX, flipY;

    // The flip comes first, in the box's own axes, then the turn, and last y is negated because
    // the texture counts downwards. A quarter turn (cosr 0, sinr 1) takes local (10, 0) to (cx, cy
    // - 10), so positive angles turn counterclockwise on the screen.
    SDL_FPoint Place(float x, float y) const {
        if (flipX) x = -x;
        if (flipY) y = -y;
        float rx = x * cosr - y * sinr, ry = x * sinr + y * cosr;
        return {cx + rx, cy - ry};
    }
    // A point given in fractions of the box.
    SDL_FPoint Fraction(engine::Vector2 p) const { return Place(p.x * width, p.y * height); }
};

// The layer's place and size are fractions of the picture, with the place measured from its centre
// and y up. In a 200 x 100 picture at origin 0, a place of (0.25, 0.25) and a size of (0.5, 0.5)
// give the centre (150, 25) and a box of 100 x 50.
Box BoxOf(const engine::PictureLayer& l, float x0, float y0, float w, float h) {
    float a = l.rotation * PI / 180;
    return {x0 + w / 2 + l.at.x * w, y0 + h / 2 - l.at.y * h, l.size.x * w, l.size.y * h, std::cos(a), std::sin(a), l.flipX, l.flipY};
}

// Twice the signed area of the triangle o, a, b; its sign tells to which side the path turns at a.
float Cross(SDL_FPoint o, SDL_FPoint a, SDL_FPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// With the outline's own sign, being inside means the same for either winding. Points on an edge
// count as inside, so a corner that merely touches a candidate ear blocks it.
bool Inside(SDL_FPoint p, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, float sign) {
    return sign * Cross(a, b, p) >= 0 && sign * Cross(b, c, p) >= 0 && sign * Cross(c, a, p) >= 0;
}

// Triangles of a simple polygon (either winding) by clipping ears.
std::vector<int> Triangulate(const std::vector<SDL_FPoint>& pts) {
    std::vector<int> out;
    std::size_t n = pts.size();
    if (n < 3) return out;
    // The shoelace sum: its sign gives the winding, and multiplying by it later makes convex
    // corners positive in both directions.
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint& a = pts[i];
        const SDL_FPoint& b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    float sign = area >= 0 ? 1.0f : -1.0f;
    // Indices of the corners not yet cut off, in outline order; pts itself stays unchanged, since
    // the answer refers to it.
    std::vector<int> left(n);
    for (std::size_t i = 0; i < n; ++i) left[i] = static_cast<int>(i);
    std::size_t guard = 0;
    while (left.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            int ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            SDL_FPoint a = pts[static_cast<std::size_t>(ia)], b = pts[static_cast<std::size_t>(ib)],
                       c = pts[static_cast<std::size_t>(ic)];
            // Straight corners are passed over as well, since their triangle has no area.
            if (sign * Cross(a, b, c) <= 0) continue;  // a reflex corner
            bool ear = true;
            for (int k : left)
                if (k != ia && k != ib && k != ic && Inside(pts[static_cast<std::size_t>(k)], a, b, c, sign)) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            // The ear at ib holds no other remaining corner, so it can be cut off and the search
            // starts again on the smaller outline.
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: fan out the rest
    }
    // Normally three corners remain and make the last triangle, so a simple polygon of 5 corners
    // gives two ears plus this one, 3 triangles in all.
    for (std::size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
    return out;
}

// The indices refer to positions in pts. All vertices carry the same colour, and without a texture
// their texture coordinates do not matter.
void Fill(SDL_Renderer* r, const std::vector<SDL_FPoint>& pts, const std::vector<int>& indices, SDL_Color c) {
    if (indices.empty()) return;
    std::vector<SDL_Vertex> v;
    v.reserve(pts.size());
    for (const SDL_FPoint& p : pts) v.push_back({p, c, {0, 0}});
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

// Fans out from the first point, which covers the right area for convex outlines; concave ones
// have to go through Triangulate. Fewer than three points draw nothing.
void FillConvex(SDL_Renderer* r, const std::vector<SDL_FPoint>& pts, SDL_Color c) {
    std::vector<int> indices;
    for (std::size_t i = 1; i + 1 < pts.size(); ++i)
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    Fill(r, pts, indices, c);
}

// More corners for bigger circles, within limits: radius 10 gives 12, radius 50 gives 40 and
// radius 200 gives 96.
int Segments(float radius) { return std::clamp(static_cast<int>(radius * 0.8f), 12, 96); }

void Disc(SDL_Renderer* r, SDL_FPoint c, float radius, SDL_Color color) {
    std::vector<SDL_FPoint> pts;
    int n = Segments(radius);
    for (int i = 0; i < n; ++i) {
        float a = 2 * PI * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    FillConvex(r, pts, color);
}

}  // namespace

// Finds the smallest power of STEP_FACTOR times MIN_PIXELS that reaches the size: 100 pixels need
// k = 34, which is 102.19 and so 103. The small subtractions keep rounding errors from pushing a
// size that lies on a step to the next one. The result is not below the wanted size unless
// MAX_PIXELS caps it.
int PictureCache::Step(float pixels) {
    // Written as a negation so that NaN ends here too, before the logarithm.
    if (!(pixels > MIN_PIXELS)) return MIN_PIXELS;
    int k = static_cast<int>(std::ceil(std::log(pixels / MIN_PIXELS) / std::log(STEP_FACTOR) - 1e-4f));
    float v = MIN_PIXELS * std::pow(STEP_FACTOR, static_cast<float>(k));
    return std::min(MAX_PIXELS, std::max(static_cast<int>(std::ceil(v - 1e-3f)), static_cast<int>(std::ceil(pixels))));
}

PictureCache::PictureCache(SDL_Renderer* renderer) : _renderer(renderer) {
    // Pictures are drawn premultiplied, so that their soft edges show no dark rim over the
    // scene; renderers that cannot blend so get plain alpha blending.
    SDL_BlendMode draw = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, 1, 1)) {
        _premultiplied = SDL_SetTextureBlendMode(probe, draw) == 0 && SDL_SetTextureBlendMode(probe, ShowMode()) == 0;
        SDL_DestroyTexture(probe);
    }
    // Drawn on a cleared texture, white at alpha 0.5 is stored as colour 0.5 with alpha 0.5, so
    // the colour already contains its alpha. Glyph textures and shapes both use this mode.
    _drawMode = _premultiplied ? draw : SDL_BLENDMODE_BLEND;
}

// Has to run while the renderer and SDL_ttf are still up: SDL frees a renderer's textures along
// with it, and fonts must be closed before TTF_Quit.
PictureCache::~PictureCache() {
    for (auto& [key, p] : _pictures)
        if (p.texture) SDL_DestroyTexture(p.texture);
    for (auto& [key, g] : _glyphs)
        if (g.texture) SDL_DestroyTexture(g.texture);
    if (_emoji) TTF_CloseFont(_emoji);
    if (_text) TTF_CloseFont(_text);
}

SDL_BlendMode PictureCache::ShowMode() const {
    if (!_premultiplied) return SDL_BLENDMODE_BLEND;
    // The source factor is one because the stored colour is already multiplied by alpha;
    // multiplying again would darken soft edges.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

TTF_Font* PictureCache::FontOf(bool emoji) {
    bool& tried = emoji ? _emojiTried : _textTried;
    TTF_Font*& font = emoji ? _emoji : _text;
    if (!tried) {
        // Set before opening, so that a missing font is logged once and later calls return null
        // without touching the disk.
        tried = true;
        const char* path = emoji ? EMOJI_FONT : TEXT_FONT;
        font = TTF_OpenFont(path, emoji ? EMOJI_PIXELS : TEXT_PIXELS);
        if (!font)
            engine::Log::Error(std::string("Pictures are drawn without ") + (emoji ? "emoji" : "text") + ": " + path +
                               " cannot be opened (" + TTF_GetError() + ")");
    }
    return font;
}

const PictureCache::Glyph* PictureCache::GlyphOf(bool emoji, const std::string& text) {
    // The prefix keeps the same text in the two fonts apart.
    std::string key = (emoji ? "e" : "t") + text;
    auto found = _glyphs.find(key);
    // Failures are stored as well, so a glyph that cannot be drawn is not rendered again for each
    // layer that asks for it.
    if (found != _glyphs.end()) return found->second.texture ? &found->second : nullptr;
    Glyph glyph;
    if (TTF_Font* font = FontOf(emoji)) {
        // Rendered in white, so that the colour modulation in DrawLayer can give a text glyph
        // whatever colour the layer has.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rendered) SDL_FreeSurface(rendered);
        if (surface) {
            // Cropped to what the glyph covers, so that it fills its box.
            int left = surface->w, right = -1, top = surface->h, bottom = -1;
            for (int y = 0; y < surface->h; ++y) {
                const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
                for (int x = 0; x < surface->w; ++x)
                    if (row[x * 4 + 3] > 8) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            }
            // right is still -1 when no pixel counted, as for a space; then there is no texture.
            if (right >= left) {
                SDL_Rect crop{left, top, right - left + 1, bottom - top + 1};
                SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(0, crop.w, crop.h, 32, SDL_PIXELFORMAT_RGBA32);
                if (cropped) {
                    // Without this the blit would blend onto the empty surface instead of copying
                    // colour and alpha unchanged.
                    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
                    SDL_BlitSurface(surface, &crop, cropped, nullptr);
                    glyph.texture = SDL_CreateTextureFromSurface(_renderer, cropped);
                    glyph.width = crop.w;
                    glyph.height = crop.h;
                    SDL_FreeSurface(cropped);
                }
            }
            SDL_FreeSurface(surface);
        }
        if (glyph.texture) SDL_SetTextureBlendMode(glyph.texture, _drawMode);
        else engine::Log::Warning("Picture glyph \"" + text + "\" cannot be drawn; left out");
    }
    // Map entries do not move when others are added, and Evict leaves glyphs alone, so the
    // returned pointer holds as long as the cache does.
    auto& stored = _glyphs[key] = glyph;
    return stored.texture ? &stored : nullptr;
}

// Reads _originX, _originY and _tint, which the caller must have set; w and h are the whole
// picture's size on the target, not the layer's.
void PictureCache::DrawLayer(const engine::PictureLayer& l, const std::string& face, float w, float h) {
    SDL_Color color{Byte(l.color.r * _tint.r), Byte(l.color.g * _tint.g), Byte(l.color.b * _tint.b),
                    Byte(l.color.a * _tint.a)};
    Box box = BoxOf(l, _originX, _originY, w, h);
    using K = engine::PictureLayerKind;
    switch (l.kind) {
        case K::Emoji:
        case K::Text: {
            const std::string& text = l.face && !face.empty() ? face : l.glyph;
            const Glyph* g = GlyphOf(l.kind == K::Emoji, text);
            if (!g) return;
            float gw = box.width, gh = box.height;
            // Unless stretched, the glyph keeps its proportions: 100 x 50 in a box of 80 x 80 gets
            // the scale 0.8 and is drawn 80 x 40, centred.
            if (!l.stretch) {
                float scale = std::min(box.width / static_cast<float>(g->width), box.height / static_cast<float>(g->height));
                gw = static_cast<float>(g->width) * scale;
                gh = static_cast<float>(g->height) * scale;
            }
            SDL_FRect dst{box.cx - gw / 2, box.cy - gh / 2, gw, gh};
            int flip = (l.flipX ? SDL_FLIP_HORIZONTAL : 0) | (l.flipY ? SDL_FLIP_VERTICAL : 0);
            // Layers share the glyph's texture, so colour and alpha are set anew before each copy.
            SDL_SetTextureColorMod(g->texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(g->texture, color.a);
            // SDL turns clockwise for positive angles while Place turns counterclockwise, hence
            // the minus.
            SDL_RenderCopyExF(_renderer, g->texture, nullptr, &dst, -l.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
            return;
        }
        case K::Rect: {
            float x = box.width / 2, y = box.height / 2;
            FillConvex(_renderer, {box.Place(-x, -y), box.Place(x, -y), box.Place(x, y), box.Place(-x, y)}, color);
            return;
        }
        case K::RoundRect: {
            float x = box.width / 2, y = box.height / 2;
            // The radius is a fraction of the shorter side, so 0.5 rounds that side off
            // completely.
            float r = l.radius * std::min(box.width, box.height);
            int n = std::max(3, Segments(r) / 4);
            std::vector<SDL_FPoint> pts;
            // Each corner's arc centre and starting angle, counterclockwise from the top right.
            // Every arc covers 90 degrees in n steps, and the straight sides arise between the end
            // of one arc and the start of the next.
            const float corners[4][3] = {{x - r, y - r, 0}, {-x + r, y - r, 90}, {-x + r, -y + r, 180}, {x - r, -y + r, 270}};
            for (const auto& c : corners)
                for (int i = 0; i <= n; ++i) {
                    float a = (c[2] + 90.0f * static_cast<float>(i) / static_cast<float>(n)) * PI / 180;
                    pts.push_back(box.Place(c[0] + r * std::cos(a), c[1] + r * std::sin(a)));
                }
            FillConvex(_renderer, pts, color);
            return;
        }
        case K::Ellipse: {
            std::vector<SDL_FPoint> pts;
            int n = Segments(std::max(box.width, box.height) / 2);
            for (int i = 0; i < n; ++i) {
                float a = 2 * PI * static_cast<float>(i) / static_cast<float>(n);
                pts.push_back(box.Place(box.width / 2 * std::cos(a), box.height / 2 * std::sin(a)));
            }
            FillConvex(_renderer, pts, color);
            return;
        }
        case K::Polygon: {
            std::vector<SDL_FPoint> pts;
            for (engine::Vector2 p : l.points) pts.push_back(box.Fraction(p));
            // Polygons may be concave, so they are cut into ears; a flip that reverses the winding
            // does no harm there.
            Fill(_renderer, pts, Triangulate(pts), color);
            return;
        }
        case K::Line: {
            float half = l.width * std::min(box.width, box.height) / 2;
            std::vector<SDL_FPoint> pts;
            for (engine::Vector2 p : l.points) pts.push_back(box.Fraction(p));
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                SDL_FPoint a = pts[i], b = pts[i + 1];
                float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
                // Two equal points have no direction and would divide by zero; their discs are
                // still drawn below.
                if (len <= 0) continue;
                // The segment's normal, scaled to half the width; adding and subtracting it at
                // both ends gives the quad's corners.
                float nx = -dy / len * half, ny = dx / len * half;
                FillConvex(_renderer, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
                           color);
            }
            // Round joints and ends.
            for (const SDL_FPoint& p : pts) Disc(_renderer, p, half, color);
            return;
        }
    }
}

SDL_Texture* PictureCache::Render(const engine::Picture& picture, const std::string& face, int width, int height) {
    // A 300 x 200 picture is drawn at 600 x 400, a 1100 x 500 one at its own size.
    int scale = std::max(width, height) <= SUPERSAMPLE_BELOW ? 2 : 1;
    SDL_RendererInfo info;
    int tw = width * scale, th = height * scale;
    if (SDL_GetRendererInfo(_renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0) {
        // Layers are placed in fractions of tw and th, so a texture cut down to the renderer's
        // limit still holds the whole picture.
        tw = std::min(tw, info.max_texture_width);
        th = std::min(th, info.max_texture_height);
    }
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, tw, th);
    if (!texture) return nullptr;
    // Get may be called while a frame is being drawn to another target, so the target and blend
    // mode are remembered and put back.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_BlendMode previousMode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(_renderer, &previousMode);
    if (SDL_SetRenderTarget(_renderer, texture) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    // Fully transparent, so that the scene shows through where no layer draws.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, _drawMode);
    _originX = _originY = 0;
    // No tint goes into the texture, since Get's key does not contain one.
    _tint = engine::Color::White();
    for (const engine::PictureLayer& layer : picture.layers)
        DrawLayer(layer, face, static_cast<float>(tw), static_cast<float>(th));
    SDL_SetRenderTarget(_renderer, previous);
    SDL_SetRenderDrawBlendMode(_renderer, previousMode);
    SDL_SetTextureBlendMode(texture, ShowMode());
    return texture;
}

void PictureCache::DrawDirect(const engine::Picture& picture, const std::string& face, const SDL_FRect& box,
                              engine::Color tint) {
    SDL_BlendMode previousMode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(_renderer, &previousMode);
    SDL_Rect previousClip;
    SDL_RenderGetClipRect(_renderer, &previousClip);
    // A renderer without clipping needs null to restore that state, not a rectangle, so the flag
    // is kept beside the old clip.
    bool clipped = SDL_RenderIsClipEnabled(_renderer);
    // Layers stay inside the sprite's box, as in a texture.
    SDL_Rect clip{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                  static_cast<int>(std::ceil(box.x + box.w)) - static_cast<int>(std::floor(box.x)),
                  static_cast<int>(std::ceil(box.y + box.h)) - static_cast<int>(std::floor(box.y))};
    // Rounded outwards to whole pixels: a box from 10.4 to 30.6 clips from 10 to 31, so partly
    // covered edge pixels are kept.
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_SetRenderDrawBlendMode(_renderer, _drawMode);
    _originX = box.x;
    _originY = box.y;
    _tint = tint;
    for (const engine::PictureLayer& layer : picture.layers) DrawLayer(layer, face, box.w, box.h);
    _originX = _originY = 0;
    _tint = engine::Color::White();
    SDL_RenderSetClipRect(_renderer, clipped ? &previousClip : nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, previousMode);
}

SDL_Texture* PictureCache::Get(const std::string& name, const engine::Picture& picture, const std::string& face,
                               float width, float height) {
    // The negated comparison also rejects NaN, and infinite sizes are refused before Step turns
    // them into whole numbers.
    if (!(width >= 1 && height >= 1) || !std::isfinite(width) || !std::isfinite(height)) return nullptr;
    int w = Step(width), h = Step(height);
    // The picture's address separates pictures that share a name; the stepped sizes let nearby
    // sprite sizes share one texture.
    std::string key = name + "|" + std::to_string(reinterpret_cast<std::uintptr_t>(&picture)) + "|" + face + "|" +
                      std::to_string(w) + "x" + std::to_string(h);
    auto found = _pictures.find(key);
    // A null from Render is stored too, so a picture that failed is not tried again while it keeps
    // being asked for.
    if (found == _pictures.end()) found = _pictures.emplace(key, Cached{Render(picture, face, w, h), 0}).first;
    found->second.lastUsed = _now;
    // The cache keeps ownership; the pointer is good until Evict drops the entry.
    return found->second.texture;
}

void PictureCache::Evict(long now, long frames) {
    for (auto it = _pictures.begin(); it != _pictures.end();) {
        // With frames = 60, a picture last used in frame 100 survives frame 160 and goes in 161.
        if (now - it->second.lastUsed > frames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // erase returns the next entry, since the erased iterator can no longer be advanced.
            it = _pictures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app::window
