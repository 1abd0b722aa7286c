#pragma once
// Where the game's logical screen (engine::Screen, portrait) sits in the window: scaled to fit,
// centred, with black bars on the two sides the screen does not fill. Pure arithmetic, so that
// the mapping can be checked without a window.
#include "engine/Math.h"

namespace app::window {

// A rectangle of whole pixels, origin at the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The game's screen (gameWidth x gameHeight) inside an output of outputWidth x outputHeight
// pixels: as large as fits whole, centred. Sizes below one pixel count as one.
PixelRect Letterbox(int outputWidth, int outputHeight, int gameWidth, int gameHeight);

// A point the window reports (window coordinates, which are smaller than the output's pixels
// on a high-density display) as a point of the game's screen, origin at the top left. Points
// on the black bars land outside [0, gameWidth] x [0, gameHeight].
engine::Vector2 WindowToGame(engine::Vector2 windowPoint, int windowWidth, int windowHeight, int outputWidth,
                             int outputHeight, int gameWidth, int gameHeight);

// Whether a point of the game's screen (as WindowToGame answers) is on the screen rather than
// on a black bar.
bool OnGameScreen(engine::Vector2 gamePoint, int gameWidth, int gameHeight);

}  // namespace app::window
