#pragma once
// Saving a picture of the window's frame: PNG when the file name ends in ".png" (written with
// zlib), else BMP.
#include <SDL.h>

#include <string>

namespace app::window {

// The current render target's pixels (RGBA, 8 bits each); null with `error` set on failure.
SDL_Surface* CaptureTarget(SDL_Renderer* renderer, std::string& error);
bool SavePicture(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace app::window
