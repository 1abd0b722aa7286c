#pragma once
// Draws a frame's DrawList with SDL onto the game's logical screen (the current render target,
// engine::Screen pixels): pictures (image files or layers of glyphs and shapes), placeholders, plain quads and text with a real font (light
// text with a dark rim, so that it reads on light backgrounds too). A scene
// that draws nothing shows its name, and a full-screen ad shows as a panel over everything.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/window/DrawList.h"
#include "app/window/PictureCache.h"

namespace app::window {

class Painter {
public:
    // The font for labels whose own font file is missing or cannot be opened.
    static constexpr const char* FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void Draw(const std::vector<DrawItem>& items, const std::string& sceneName, bool adShowing);

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
    };

    void Quad(const DrawItem& item, SDL_Texture* texture, SDL_Color color);
    void Outline(const DrawItem& item, SDL_Color color);
    void Placeholder(const DrawItem& item);
    // A sprite's picture of layers; a box when it cannot be drawn.
    void Layered(const DrawItem& item);
    void Text(const DrawItem& item);
    void ButtonCaption(const DrawItem& item);
    // One line of text centred at (x, y) (screen pixels, bottom-up), shrunk to `maxWidth`.
    void Caption(const std::string& text, float pixels, float x, float y, float maxWidth, SDL_Color color);
    void DrawLine(TTF_Font* font, const std::string& visual, const std::string& key, float left, float top,
                  SDL_Color color, float scale = 1, float outline = 0);
    TTF_Font* Font(const std::string& file, int pixels);
    SDL_Texture* Picture(const std::string& path);
    CachedText* LineTexture(TTF_Font* font, const std::string& key, const std::string& visual);
    void Evict();

    SDL_Renderer* _renderer;
    long _frame = 0;
    std::map<std::string, SDL_Texture*> _pictures;  // null: could not be loaded
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
    std::map<std::string, bool> _badFonts;
    std::map<std::string, CachedText> _lines;
    PictureCache _layered;
    std::set<std::string> _unpictured;  // sprites drawn as boxes, logged once each
};

}  // namespace app::window
