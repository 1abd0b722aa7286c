/*
 * Checks three ways of resizing an object by touch: a two-finger pinch that changes its scale, a
 * drag that changes a tiled sprite's size, and a pull that changes the size by fixed steps. The
 * pinch tests inject finger positions for a frame and then step the loop, so that both fingers
 * move together; the others use the one-finger helpers. Each test builds its scene first, keeps a
 * pointer to the component, and reads the scale or the renderer's size after the moves. Most cases
 * sit at a limit, where clamping, overshoot and stopping differ between the three.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/Pincher.h"
#include "toolkit/Scaler.h"
#include "toolkit/Stretcher.h"

namespace {

using namespace toolkittest;

class PinchTest : public ToolkitTest {
protected:
    void BuildPincher(Vector3 scale) {
        Build([&](engine::Scene& s) {
            engine::GameObject* o = Object(s, "Balloon", {0, 0, 0}, {2, 2});
            o->Transform().SetLocalScale(scale);
            pincher = o->AddComponent<Pincher>();
        });
    }
    // Fingers 0 and 1 on either side of (0, 0), `from` apart, spread to `to` in 10 steps.
    static void Spread(float from, float to) {
        // Both fingers go down before the step, so the first frame already holds the full pair and
        // its start distance. With from = 1 and to = 2 the distances are then 1.1, 1.2 and so on
        // up to 2.
        engine::InputInjector::FingerDown(0, ScreenOf({-from / 2, 0}));
        engine::InputInjector::FingerDown(1, ScreenOf({from / 2, 0}));
        engine::Loop::Step();
        for (int i = 1; i <= 10; ++i) {
            float d = from + (to - from) * static_cast<float>(i) / 10;
            // Both moves are injected before one step; stepping between them would show the
            // component a distance with just one finger moved.
            engine::InputInjector::FingerMove(0, ScreenOf({-d / 2, 0}));
            engine::InputInjector::FingerMove(1, ScreenOf({d / 2, 0}));
            engine::Loop::Step();
        }
    }
    static void Lift() {
        engine::InputInjector::FingerUp(0);
        engine::InputInjector::FingerUp(1);
        // Frames pass after the release so that the next pinch in the same test begins as a new
        // one.
        engine::Loop::RunFrames(2);
    }
    Vector3 Scale() const { return pincher->Transform().LocalScale(); }
    Pincher* pincher = nullptr;
};

// Spread starts these cases at a distance of 1, so factor is both the final distance and the ratio
// to the start.
struct PinchCase {
    const char* name;
    Vector3 startScale;
    float factor;
    Vector3 scale;
};

TEST_F(PinchTest, PinchScalesByTheFingerRatioWithinTheLimits) {
    const PinchCase cases[] = {
        {"half scale spread twice", {0.5f, 0.5f, 0}, 2, {1, 1, 1}},
        {"spread beyond the top", {1, 1, 1}, 3, {1.5f, 1.5f, 1}},
        {"pinched below the bottom", {1, 1, 1}, 0.2f, {0.4f, 0.4f, 1}},
        {"axes clamped apart", {0.5f, 1.2f, 1}, 1.5f, {0.75f, 1.5f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BuildPincher(c.startScale);
        Spread(1, c.factor);
        EXPECT_NEAR(Scale().x, c.scale.x, 1e-4);
        EXPECT_NEAR(Scale().y, c.scale.y, 1e-4);
        EXPECT_EQ(Scale().z, c.scale.z);
        Lift();
    }
}

TEST_F(PinchTest, OneFingerOrAThirdFingerDoesNotScale) {
    BuildPincher({1, 1, 1});
    Down(0, {-0.5f, 0});
    Move(0, {-0.9f, 0});
    EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
    Down(1, {0.5f, 0});   // distance 1.4 recorded
    Move(1, {0.5f, 0.0f});
    Move(1, {1.9f, 0});   // distance 2.8: twice
    // The ratio is 2, but the scale stops at the upper limit of 1.5.
    EXPECT_NEAR(Scale().x, 1.5f, 1e-4);
    // Returning to the start distance gives exactly the start scale, because the ratio applies to
    // the scale at the start of the pinch. Applied to the clamped 1.5 it would give 0.75.
    Move(1, {0.5f, 0});   // back to 1.4: scale 1
    EXPECT_NEAR(Scale().x, 1, 1e-4);
    Down(2, {3, 3});
    Move(1, {-0.2f, 0});  // three fingers: nothing
    EXPECT_NEAR(Scale().x, 1, 1e-4);
    Up(2);
    engine::Loop::Step();
    // The fingers are now 1.4 apart in x and 0.7 in y, about 1.565 in all, so the scale is about
    // 1.118. This holds because the recorded distance of 1.4 outlives the third finger.
    Move(1, {0.5f, 0.7f});  // two again: the same pinch goes on from its start
    EXPECT_NEAR(Scale().x, std::hypot(1.4f, 0.7f) / 1.4f, 1e-3);
    Up(1);
    Up(0);
}

TEST_F(PinchTest, FingersStartingOnOnePointDoNothing) {
    BuildPincher({1, 1, 1});
    Spread(0, 2);  // a start distance of 0: no ratio to scale by
    EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
    Lift();
}

TEST_F(PinchTest, NotInteractableOrNotPressedDoesNotScale) {
    BuildPincher({1, 1, 1});
    pincher->Interactable = false;
    Spread(1, 2);
    Lift();
    EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
    pincher->Interactable = true;
    // The 2 by 2 object now spans x = 5 to 7, while the fingers stay between -1 and 1.
    pincher->Transform().SetPosition({6, 0, 0});  // the fingers land beside it
    Spread(1, 2);
    Lift();
    EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
}

// ---- Scaler ---------------------------------------------------------------------------------

class SizeTest : public ToolkitTest {
protected:
    // Gives the object a renderer whose tiled size is the quantity under test; the transform's
    // scale is left alone.
    engine::SpriteRenderer* Tiled(engine::GameObject& o, Vector2 size) {
        auto* sr = o.AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(engine::Sprite::Create("bar", {1, 1}));
        sr->SetDrawMode(engine::SpriteDrawMode::Tiled);
        sr->SetSize(size);
        return sr;
    }
};

// The drag is the finger's whole motion in world units, and size is the expected result after
// clamping.
struct ScaleCase {
    const char* name;
    Scaler::ScaleType type;
    Vector2 startSize;
    Vector2 drag;
    Vector2 size;
};

// The drag is added to the start size on the chosen axis, and both axes are clamped to {1, 1} and
// {5, 2}. Dragging {2, 1} horizontally from {1, 1} gives {3, 1}, the vertical part being ignored.
// A start height of 3 drops to 2 although the drag is horizontal.
TEST_F(SizeTest, ScalerSizeFollowsOneAxisWithinLimitsAndMovesTheAttachedObject) {
    const ScaleCase cases[] = {
        {"wider", Scaler::ScaleType::Horizontal, {1, 1}, {2, 1}, {3, 1}},
        {"up to the limit", Scaler::ScaleType::Horizontal, {1, 1}, {9, 0}, {5, 1}},
        {"down to the limit", Scaler::ScaleType::Horizontal, {2, 1}, {-3, 0}, {1, 1}},
        {"fixed axis snaps to its limit", Scaler::ScaleType::Horizontal, {1, 3}, {0.5f, 0}, {1.5f, 2}},
        {"taller", Scaler::ScaleType::Vertical, {1, 1}, {3, 0.5f}, {1, 1.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scaler* scaler = nullptr;
        engine::GameObject* cap = nullptr;
        Build([&](engine::Scene& s) {
            engine::GameObject* o = Object(s, "Bar", {0, 0, 0}, {1, 1});
            scaler = o->AddComponent<Scaler>();
            scaler->Sr = Tiled(*o, c.startSize);
            scaler->MinSize = {1, 1};
            scaler->MaxSize = {5, 2};
            scaler->Type = c.type;
            cap = Object(s, "Cap", {4, 4, 0}, {0, 0});
            scaler->AttachedTransform = &cap->Transform();
        });
        Down(0, {0, 0});
        for (int i = 1; i <= 5; ++i) Move(0, c.drag * (static_cast<float>(i) / 5));
        Up(0);
        Vector2 size = scaler->Sr->Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4);
        EXPECT_NEAR(size.y, c.size.y, 1e-4);
        // The attached object moves by the change in size that really took place, not by the drag:
        // a drag of 9 that stops at width 5 moves it by 4.
        EXPECT_NEAR(cap->Transform().Position().x, 4 + c.size.x - c.startSize.x, 1e-4);
        EXPECT_NEAR(cap->Transform().Position().y, 4 + c.size.y - c.startSize.y, 1e-4);
    }
}

TEST_F(SizeTest, ScalerOverTheInterfaceWaitsThenAppliesTheWholeMotion) {
    Scaler* scaler = nullptr;
    Build([&](engine::Scene& s) {
        engine::GameObject* o = Object(s, "Bar", {0, 0, 0}, {1, 1});
        scaler = o->AddComponent<Scaler>();
        scaler->Sr = Tiled(*o, {1, 1});
        scaler->MinSize = {0, 0};
        scaler->MaxSize = {10, 10};
        UiBlocker(s, ScreenOf({1, 0}), {100, 100});
    });
    Down(0, {0, 0});
    Move(0, {1, 0});  // over the interface: nothing
    EXPECT_EQ(scaler->Sr->Size(), (Vector2{1, 1}));
    // Had the unit covered over the interface been dropped, the width would be 2 here instead of
    // 3.
    Move(0, {2, 0});  // out again: the whole 2 units
    EXPECT_NEAR(scaler->Sr->Size().x, 3, 1e-4);
    Up(0);
}

// ---- Stretcher --------------------------------------------------------------------------------

struct StretchCase {
    const char* name;
    float startWidth;
    float step;  // the finger's move away from the centre per frame (negative: toward it)
    int frames;
    float width;
};

// The size changes by 0.02 a frame whatever the finger's speed; the move gives just the direction.
// Ten frames take 0.5 to 0.7. The limit is tested before a step is added, so 0.99 becomes 1.01 and
// then stays. Shrinking halts at 0.01, as another step would be negative.
TEST_F(SizeTest, StretcherGrowsByFixedStepsUntilItsLimit) {
    const StretchCase cases[] = {
        {"grows a step a frame", 0.5f, 0.01f, 10, 0.7f},
        {"passes the limit by less than a step and stops", 0.99f, 0.1f, 10, 1.01f},
        {"shrinks toward the centre", 0.5f, -0.05f, 5, 0.4f},
        {"never below zero", 0.03f, -0.05f, 5, 0.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stretcher* stretcher = nullptr;
        Build([&](engine::Scene& s) {
            engine::GameObject* o = Object(s, "Rope", {0, 0, 0}, {2, 2});
            stretcher = o->AddComponent<Stretcher>();
            stretcher->_sr = Tiled(*o, {c.startWidth, 0.5f});
            // The width is the axis being stretched here, so the 0 for the height does not matter
            // and the height stays 0.5.
            stretcher->MaxSize = {1, 0};
        });
        Down(0, {0.6f, 0});
        for (int i = 1; i <= c.frames; ++i) Move(0, {0.6f + c.step * static_cast<float>(i), 0});
        EXPECT_NEAR(stretcher->_sr->Size().x, c.width, 1e-4);
        EXPECT_EQ(stretcher->_sr->Size().y, 0.5f);
        Up(0);
    }
}

// Once the size has reached its limit, moving back toward the centre does not release it: both the
// inward and the outward move below leave the height at 1.
TEST_F(SizeTest, StretcherAtItsLimitNeitherGrowsNorShrinks) {
    Stretcher* stretcher = nullptr;
    Build([&](engine::Scene& s) {
        engine::GameObject* o = Object(s, "Rope", {0, 0, 0}, {2, 2});
        stretcher = o->AddComponent<Stretcher>();
        stretcher->_sr = Tiled(*o, {0.5f, 1.0f});
        stretcher->Type = Stretcher::StretchType::Vertical;
        stretcher->MaxSize = {0, 1};
    });
    Down(0, {0, 0.5f});
    Move(0, {0, 0.2f});
    Move(0, {0, 0.9f});
    EXPECT_EQ(stretcher->_sr->Size(), (Vector2{0.5f, 1}));
    Up(0);
}

}  // namespace
