/*
 * Reads the renderer's current target into a surface and writes surfaces to disk. CaptureTarget
 * supplies the pixels, and SavePicture picks the format by the path's ending: PNG, built here by
 * hand with zlib, or BMP through SDL for other names. Failures come back as null or false with the
 * reason in error.
 */
#include "app/window/Screenshot.h"

#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <vector>

namespace app::window {
namespace {

bool EndsWithPng(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".png";
}

// Highest byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length counts the data alone, while the checksum covers type and data, so start is taken
// after the length is written.
void Chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}

// Expects four bytes per pixel in RGBA order; SavePicture converts other formats first.
bool SavePng(SDL_Surface* rgba, const std::string& path, std::string& error) {
    const int w = rgba->w, h = rgba->h;
    // Each row: filter byte 0, then RGBA.
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) * 4 + 1));
    for (int y = 0; y < h; ++y) {
        // Steps by pitch because a surface's rows may be padded; the padding is not copied.
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        raw.push_back(0);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(w) * 4);
    }
    // Goes in as the buffer's size, the worst case, and comes back from compress2 as the bytes
    // really used, to which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
        error = "the picture could not be compressed";
        return false;
    }
    packed.resize(packedSize);

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    Put32(header, static_cast<std::uint32_t>(w));
    Put32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", packed);
    Chunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Flushing brings buffered write errors to light; a file that could not be opened fails here
    // too.
    if (!out.flush()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

// The caller owns the returned surface and must free it. Call it before SDL_RenderPresent, after
// which the back buffer's contents are no longer defined.
SDL_Surface* CaptureTarget(SDL_Renderer* renderer, std::string& error) {
    int w = 0, h = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    } else if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

// The surface stays the caller's; a converted copy is freed here whether or not saving worked.
bool SavePicture(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (EndsWithPng(path)) {
        if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return SavePng(surface, path, error);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!rgba) {
            error = SDL_GetError();
            return false;
        }
        bool saved = SavePng(rgba, path, error);
        SDL_FreeSurface(rgba);
        return saved;
    }
    if (SDL_SaveBMP(surface, path.c_str()) != 0) {
        error = std::string("cannot write ") + path + ": " + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace app::window
