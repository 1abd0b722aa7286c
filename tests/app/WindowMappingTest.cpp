// Where the game's 1080x1920 screen sits in the window (scaled to fit, black bars on the sides
// it does not fill) and how window points map onto it.
#include <gtest/gtest.h>

#include <cmath>

#include "app/window/ScreenMapping.h"

namespace {

using app::window::Letterbox;
using app::window::OnGameScreen;
using app::window::PixelRect;
using app::window::WindowToGame;
using engine::Vector2;

constexpr int GW = 1080, GH = 1920;

struct BoxCase {
    int outputWidth, outputHeight;
    PixelRect expected;
};

TEST(WindowMappingTest, ScreenFitsWholeAndCentredWithBars) {
    const BoxCase cases[] = {
        {540, 960, {0, 0, 540, 960}},      // the game's proportions: no bars
        {1080, 1920, {0, 0, 1080, 1920}},  // one to one
        {1000, 960, {230, 0, 540, 960}},   // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},   // taller: bars above and below
        {1000, 600, {331, 0, 338, 600}},   // 337.5 wide rounds to 338, centred
        {1920, 1080, {656, 0, 608, 1080}}, // a landscape window
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.outputWidth) + "x" + std::to_string(c.outputHeight));
        PixelRect v = Letterbox(c.outputWidth, c.outputHeight, GW, GH);
        EXPECT_EQ(v, c.expected) << v.x << "," << v.y << " " << v.width << "x" << v.height;
    }
}

// The side that fills the window takes every pixel of it: no stray one-pixel bar from rounding
// the scale down, at any window size.
TEST(WindowMappingTest, FilledSideLeavesNoStrayPixel) {
    for (int w = 90; w <= 1300; ++w) {
        int tall = w * GH / GW + 7;  // narrower than the game: the width fills
        PixelRect v = Letterbox(w, tall, GW, GH);
        ASSERT_EQ(v.x, 0) << w;
        ASSERT_EQ(v.width, w) << w;
        ASSERT_LE(std::abs(v.height - w * GH / GW), 1) << w;
        ASSERT_EQ(v.y, (tall - v.height) / 2) << w;
    }
    for (int h = 160; h <= 2000; ++h) {
        int wide = h * GW / GH + 5;  // wider than the game: the height fills
        PixelRect v = Letterbox(wide, h, GW, GH);
        ASSERT_EQ(v.y, 0) << h;
        ASSERT_EQ(v.height, h) << h;
        ASSERT_EQ(v.x, (wide - v.width) / 2) << h;
    }
}

TEST(WindowMappingTest, WindowPointsMapOntoTheGameScreen) {
    struct Case {
        const char* what;
        int ww, wh, ow, oh;
        Vector2 window, game;
    };
    const Case cases[] = {
        {"top left", 540, 960, 540, 960, {0, 0}, {0, 0}},
        {"centre", 540, 960, 540, 960, {270, 480}, {540, 960}},
        {"bottom right", 540, 960, 540, 960, {540, 960}, {1080, 1920}},
        // A high-density display: the window reports half of the output's pixels.
        {"high density", 540, 960, 1080, 1920, {135, 240}, {270, 480}},
        // Bars left and right (230 pixels each): the screen starts after the bar.
        {"left edge of the screen", 1000, 960, 1000, 960, {230, 0}, {0, 0}},
        {"right edge of the screen", 1000, 960, 1000, 960, {770, 960}, {1080, 1920}},
        {"middle with bars", 1000, 960, 1000, 960, {500, 480}, {540, 960}},
        // Bars above and below (120 pixels each).
        {"top edge under the bar", 540, 1200, 540, 1200, {270, 120}, {540, 0}},
        {"bottom edge above the bar", 540, 1200, 540, 1200, {0, 1080}, {0, 1920}},
        // Bars and high density together.
        {"bars, high density", 500, 480, 1000, 960, {250, 240}, {540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector2 g = WindowToGame(c.window, c.ww, c.wh, c.ow, c.oh, GW, GH);
        EXPECT_NEAR(g.x, c.game.x, 0.01f);
        EXPECT_NEAR(g.y, c.game.y, 0.01f);
        EXPECT_TRUE(OnGameScreen(g, GW, GH));
    }
}

TEST(WindowMappingTest, PointsOnTheBarsAreOffTheScreen) {
    struct Case {
        const char* what;
        int ww, wh;
        Vector2 window;
    };
    const Case cases[] = {
        {"left bar", 1000, 960, {229, 480}},
        {"right bar", 1000, 960, {771, 480}},
        {"far left", 1000, 960, {0, 0}},
        {"top bar", 540, 1200, {270, 119}},
        {"bottom bar", 540, 1200, {270, 1081}},
        {"outside the window (a drag leaving it)", 540, 960, {-5, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector2 g = WindowToGame(c.window, c.ww, c.wh, c.ww, c.wh, GW, GH);
        EXPECT_FALSE(OnGameScreen(g, GW, GH)) << g.x << "," << g.y;
    }
}

// A window squeezed to nothing while it is resized never divides by zero.
TEST(WindowMappingTest, EmptyWindowStaysFinite) {
    PixelRect v = Letterbox(0, 0, GW, GH);
    EXPECT_GE(v.width, 1);
    EXPECT_GE(v.height, 1);
    Vector2 g = WindowToGame({3, 4}, 0, 0, 0, 0, GW, GH);
    EXPECT_TRUE(std::isfinite(g.x));
    EXPECT_TRUE(std::isfinite(g.y));
}

}  // namespace
