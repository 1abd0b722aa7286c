#pragma once
// Sprite pictures rendered into textures: each picture is drawn once per face and size (sizes
// rounded up to steps about 10 % apart, so that a sprite growing in a tween does not redraw
// every frame) and kept while it is used. Emoji come from the Noto Color Emoji font, text from
// DejaVu, shapes are triangles; small pictures are drawn at twice their size and smoothed when
// shown. Big upright pictures can instead be drawn straight onto the screen (DrawDirect). The
// fonts are opened on the first picture that needs them.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace app::window {

class PictureCache {
public:
    static constexpr const char* EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr const char* TEXT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The texture of `picture` (keyed by `name`) with face layers showing `face` ("" = their
    // own glyph), for a sprite `width` x `height` screen pixels; null when nothing can be drawn.
    // Its colours are premultiplied by alpha when `Premultiplied()`.
    SDL_Texture* Get(const std::string& name, const engine::Picture& picture, const std::string& face, float width,
                     float height);
    bool Premultiplied() const { return _premultiplied; }
    // Draws `picture` straight onto the current target in the upright box `box` (pixels of the
    // target, y down), tinted by `tint`: big pictures (backgrounds) cost less drawn so each
    // frame than copied from a texture of their size.
    void DrawDirect(const engine::Picture& picture, const std::string& face, const SDL_FRect& box, engine::Color tint);
    // The blend mode for showing the textures.
    SDL_BlendMode ShowMode() const;
    // Drops pictures unused for `frames` frames; `now` counts frames.
    void Evict(long now, long frames);
    void SetFrame(long now) { _now = now; }
    std::size_t Size() const { return _pictures.size(); }

    // The size a picture is drawn at for a sprite of `pixels` (rounded up to the next step).
    static int Step(float pixels);

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    SDL_Texture* Render(const engine::Picture& picture, const std::string& face, int width, int height);
    void DrawLayer(const engine::PictureLayer& layer, const std::string& face, float width, float height);
    const Glyph* GlyphOf(bool emoji, const std::string& text);
    TTF_Font* FontOf(bool emoji);

    SDL_Renderer* _renderer;
    long _now = 0;
    bool _premultiplied = false;
    SDL_BlendMode _drawMode = SDL_BLENDMODE_BLEND;
    // Where and how DrawLayer draws: the box's top-left corner on the target and the tint.
    float _originX = 0, _originY = 0;
    engine::Color _tint;
    std::map<std::string, Cached> _pictures;
    std::map<std::string, Glyph> _glyphs;  // "e" or "t" + text; null texture: cannot be drawn
    TTF_Font* _emoji = nullptr;
    TTF_Font* _text = nullptr;
    bool _emojiTried = false, _textTried = false;
};

}  // namespace app::window
