/*
 * Computes the centred rectangle the game's screen fills in the output and maps window points back
 * through it. WindowToGame calls Letterbox with the same sizes, so input matches the picture as
 * long as drawing uses that rectangle too.
 */
#include "app/window/ScreenMapping.h"

#include <algorithm>

namespace app::window {

PixelRect Letterbox(int outputWidth, int outputHeight, int gameWidth, int gameHeight) {
    int ow = std::max(outputWidth, 1), oh = std::max(outputHeight, 1);
    int gw = std::max(gameWidth, 1), gh = std::max(gameHeight, 1);
    // The smaller ratio makes both sides fit: a 1080 x 1920 game in a 1920 x 1080 output gets
    // 0.5625, so 608 x 1080 at x = 656.
    double scale = std::min(static_cast<double>(ow) / gw, static_cast<double>(oh) / gh);
    // The side that fills the output takes all of it; the other is rounded, never past it.
    int w = std::clamp(static_cast<int>(gw * scale + 0.5), 1, ow);
    int h = std::clamp(static_cast<int>(gh * scale + 0.5), 1, oh);
    return {(ow - w) / 2, (oh - h) / 2, w, h};
}

engine::Vector2 WindowToGame(engine::Vector2 windowPoint, int windowWidth, int windowHeight, int outputWidth,
                             int outputHeight, int gameWidth, int gameHeight) {
    float ow = static_cast<float>(std::max(outputWidth, 1)), oh = static_cast<float>(std::max(outputHeight, 1));
    // Letterbox works in output pixels, so the point is converted to them before the bar's offset
    // is subtracted.
    float px = windowPoint.x * ow / static_cast<float>(std::max(windowWidth, 1));
    float py = windowPoint.y * oh / static_cast<float>(std::max(windowHeight, 1));
    PixelRect v = Letterbox(outputWidth, outputHeight, gameWidth, gameHeight);
    return {(px - static_cast<float>(v.x)) * static_cast<float>(std::max(gameWidth, 1)) / static_cast<float>(v.width),
            (py - static_cast<float>(v.y)) * static_cast<float>(std::max(gameHeight, 1)) / static_cast<float>(v.height)};
}

bool OnGameScreen(engine::Vector2 gamePoint, int gameWidth, int gameHeight) {
    return gamePoint.x >= 0 && gamePoint.y >= 0 && gamePoint.x <= static_cast<float>(gameWidth) &&
           gamePoint.y <= static_cast<float>(gameHeight);
}

}  // namespace app::window
