// Sprite pictures drawn into textures, on SDL's software renderer (no display needed).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <vector>

#include "app/window/PictureCache.h"

namespace {

using app::window::PictureCache;
using engine::PictureLayer;
using engine::PictureLayerKind;

TEST(WindowPicture, SizesRoundUpToStepsAFewPercentApart) {
    int previous = 0;
    for (float px = 1; px < 2500; px *= 1.03f) {
        int step = PictureCache::Step(px);
        EXPECT_GE(step, std::min(px, 2048.0f)) << px;
        EXPECT_LE(step, std::max(4.0f, px * 1.11f + 1)) << px;
        EXPECT_GE(step, previous);
        previous = step;
    }
    EXPECT_EQ(PictureCache::Step(100), PictureCache::Step(99.5f));  // a sprite growing a little keeps its texture
    EXPECT_EQ(PictureCache::Step(5000), 2048);
}

class WindowPictureDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0);
        ASSERT_EQ(TTF_Init(), 0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
        SDL_Quit();
    }
    // The picture drawn over the whole 200 x 100 surface, cleared to black.
    void Show(PictureCache& cache, const engine::Picture& picture, const std::string& face = "") {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_Texture* t = cache.Get("test", picture, face, 200, 100);
        ASSERT_TRUE(t);
        SDL_RenderCopy(renderer, t, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_Color At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(WindowPictureDraw, ShapesLandWhereTheirLayersSay) {
    engine::Picture picture;
    PictureLayer red;  // the left half
    red.color = {1, 0, 0, 1};
    red.at = {-0.25f, 0};
    red.size = {0.5f, 1};
    PictureLayer blue;  // a triangle pointing right in the right half, mirrored to point left
    blue.kind = PictureLayerKind::Polygon;
    blue.color = {0, 0, 1, 1};
    blue.at = {0.25f, 0};
    blue.size = {0.5f, 1};
    blue.points = {{-0.5f, 0.5f}, {0.5f, 0}, {-0.5f, -0.5f}};
    blue.flipX = true;
    PictureLayer green;  // a thin bar across the top, turned upright in the middle
    green.color = {0, 1, 0, 1};
    green.at = {0, 0.3f};
    green.size = {0.05f, 0.3f};
    green.rotation = 90;
    picture.layers = {red, blue, green};
    PictureCache cache(renderer);
    Show(cache, picture);
    EXPECT_EQ(At(20, 50).r, 255);
    EXPECT_EQ(At(20, 50).b, 0);
    EXPECT_EQ(At(195, 50).b, 255);  // the mirrored point is at the right edge's middle...
    EXPECT_EQ(At(110, 10).b, 0);    // ...and the top-left corner of that half is empty
    EXPECT_EQ(At(110, 10).r, 0);
    EXPECT_EQ(At(100, 20).g, 255);  // the turned bar: 30 px wide (0.3 of the height), 10 px high
    EXPECT_EQ(At(100, 5).g, 0);
    EXPECT_EQ(cache.Size(), 1u);
    Show(cache, picture);
    EXPECT_EQ(cache.Size(), 1u);  // drawn once, then reused
    cache.SetFrame(500);
    cache.Evict(500, 120);
    EXPECT_EQ(cache.Size(), 0u);
}

TEST_F(WindowPictureDraw, EmojiDrawInColourAndTheFaceLayerShowsTheMood) {
    if (TTF_Font* f = TTF_OpenFont(PictureCache::EMOJI_FONT, 109)) TTF_CloseFont(f);
    else GTEST_SKIP() << "no emoji font here (scripts/setup installs fonts-noto-color-emoji)";
    engine::Picture picture;
    PictureLayer face;
    face.kind = PictureLayerKind::Emoji;
    face.glyph = "🙂";
    face.face = true;
    picture.layers = {face};
    PictureCache cache(renderer);
    Show(cache, picture);
    SDL_Color smile = At(100, 50);
    EXPECT_GT(smile.r, 150);  // the yellow of the face, not white or black
    EXPECT_GT(smile.g, 120);
    EXPECT_LT(smile.b, 100);
    EXPECT_EQ(At(5, 50).r, 0);  // fitted to the height, keeping its shape: the sides stay empty
    std::vector<Uint8> smiling(static_cast<const Uint8*>(surface->pixels),
                               static_cast<const Uint8*>(surface->pixels) + surface->pitch * surface->h);
    Show(cache, picture, "😡");  // another face: another picture
    int differing = 0;
    for (std::size_t i = 0; i < smiling.size(); i += 4)
        if (std::abs(smiling[i] - static_cast<const Uint8*>(surface->pixels)[i]) > 40 ||
            std::abs(smiling[i + 1] - static_cast<const Uint8*>(surface->pixels)[i + 1]) > 40)
            ++differing;
    EXPECT_GT(differing, 500);
    EXPECT_EQ(cache.Size(), 2u);
}

}  // namespace
