// What the window draws: order, placement, colour, placeholders and canvases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/window/DrawList.h"
#include "engine/Camera.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Paths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using app::window::BuildDrawList;
using app::window::DrawItem;
using app::window::DrawKind;
using engine::Vector2;

// The default camera: 5 units up and down from (0, 0) on a 1080 x 1920 screen.
constexpr float PIXELS_PER_UNIT = 1920.0f / 10.0f;

// Adds helpers that place a sprite with chosen sort keys and reduce a draw list to names, so a
// whole drawing order can be compared in one expectation.
class WindowDrawListTest : public testsupport::EngineTest {
protected:
    engine::SpriteRenderer* AddSprite(engine::Scene& s, const std::string& name, const std::string& layer, int order,
                                      Vector2 size = {1, 1}) {
        engine::GameObject* o = s.CreateObject(name);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        // The sprite takes the object's name and has no picture, so it appears in the list as a
        // placeholder under that name.
        r->SetSprite(engine::Sprite::Create(name, size));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
    static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
        std::vector<std::string> out;
        // Text items are identified by what they say; all other kinds, captions included, by their
        // name.
        for (const auto& i : items) out.push_back(i.kind == DrawKind::Text ? i.text : i.name);
        return out;
    }
};

TEST_F(WindowDrawListTest, SpritesDrawBackToFrontByLayerOrderAndSceneOrder) {
    LoadScene("Sorted", [&](engine::Scene& s) {
        // The layer outranks the order within it: this sprite at -5 still draws after everything
        // on Default, and "back" at 100 draws before it. Creating them out of sequence keeps the
        // expected order from arising by chance.
        AddSprite(s, "front", "Front1", -5);
        AddSprite(s, "late", "Default", 2);
        AddSprite(s, "early", "Default", 2);  // same keys: scene order, later on top
        AddSprite(s, "low", "Default", -1);
        AddSprite(s, "back", "Back1", 100);
        // This sprite and the next two must be left out, each for its own reason: an inactive
        // object, a disabled renderer and a renderer without a sprite.
        AddSprite(s, "hidden", "Front2", 0)->GameObject().SetActive(false);
        AddSprite(s, "off", "Front2", 0)->SetEnabled(false);
        s.CreateObject("no sprite")->AddComponent<engine::SpriteRenderer>();
    });
    auto items = BuildDrawList();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"back", "low", "late", "early", "front"}));
    for (const auto& i : items) EXPECT_EQ(i.kind, DrawKind::Placeholder) << i.name;
}

TEST_F(WindowDrawListTest, SpriteQuadFollowsPositionPivotScaleRotationAndCamera) {
    engine::SpriteRenderer* r = nullptr;
    LoadScene("Placed", [&](engine::Scene& s) {
        engine::GameObject* parent = s.CreateObject("parent");
        parent->Transform().SetLocalPosition({1, 0, 0});
        parent->Transform().SetLocalEulerAngles({0, 0, 90});
        r = AddSprite(s, "child", "Default", 0, {2, 1});
        // Passing false keeps the child's local values, so it takes on the parent's shift and turn
        // instead of staying where it was in the world.
        r->Transform().SetParent(&parent->Transform(), false);
        r->Transform().SetLocalScale({1, -2, 1});  // flipped vertically, twice as tall
        r->SetColor({1, 0.5f, 0.25f, 0.5f});
    });
    auto items = BuildDrawList();
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& item = items[0];
    // Screen y grows upwards from the bottom edge, and the world origin lies at (540, 960). At 192
    // pixels per unit, world (2, 1) becomes (924, 1152).
    auto screen = [](float x, float y) { return Vector2{540 + x * PIXELS_PER_UNIT, 960 + y * PIXELS_PER_UNIT}; };
    // Local bottom-left (-1, -0.5) scaled to (-1, 1), turned 90 degrees to (-1, -1), moved by (1, 0).
    const Vector2 expected[4] = {screen(0, -1), screen(0, 1), screen(2, 1), screen(2, -1)};
    // Corners run bottom-left, bottom-right, top-right, top-left in the sprite's own space, so a
    // flip moves the corners but keeps their order. The second one, local (1, -0.5), scales to (1,
    // 1), turns to (-1, 1) and moves to (0, 1).
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(item.corners[i].x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(item.corners[i].y, expected[i].y, 0.01f) << i;
    }
    EXPECT_EQ(item.color, (engine::Color{1, 0.5f, 0.25f, 0.5f}));

    // A camera that looks elsewhere and shows more moves and shrinks the quad.
    engine::GameObject* cam = engine::SceneManager::ActiveScene().CreateObject("cam");
    // The tag makes this the main camera, so its view replaces the default one used for the first
    // list.
    cam->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    // The child sits at its parent's position, (1, 0), so a camera placed there puts the quad's
    // centre in the middle of the screen.
    cam->Transform().SetPosition({1, 0, -10});
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(10);
    items = BuildDrawList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].Center().x, 540, 0.01f);
    EXPECT_NEAR(items[0].Center().y, 960, 0.01f);
    // A half height of 10 shows 20 units on 1920 pixels, or 96 per unit. The turned quad is 2
    // units tall, which makes 192 pixels, the same number as PIXELS_PER_UNIT.
    EXPECT_NEAR(items[0].corners[2].y - items[0].corners[0].y, PIXELS_PER_UNIT, 0.01f);
}

TEST_F(WindowDrawListTest, PictureOnlyForSafeImageNamesUnderContentImages) {
    testsupport::TempDir dir;
    // The content directory is shared by the whole process, so the old value is kept for
    // restoring.
    std::string saved = platform::ContentDirectory();
    platform::SetContentDirectory(dir.Path());
    std::filesystem::create_directories(dir.Path() + "/sprites");
    // The image path is relative to the images folder of the content directory. No bitmap is
    // written, because the draw list carries only the path.
    std::ofstream(dir.Path() + "/sprites/windowtest_pic.yaml") << "size: [1, 1]\nimage: props/ball.bmp\n";
    std::ofstream(dir.Path() + "/sprites/windowtest_escape.yaml") << "size: [1, 1]\nimage: ../../etc/passwd\n";
    LoadScene("Pictures", [&](engine::Scene& s) {
        s.CreateObject("a")->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::LoadAsset("windowtest_pic"));
        s.CreateObject("b")->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::LoadAsset("windowtest_escape"));
    });
    // The list is built while the temporary directory is still in force, since the picture's full
    // path begins with it.
    auto items = BuildDrawList();
    // Restored before the assertions, because a failing ASSERT leaves the test at once and would
    // skip it.
    platform::SetContentDirectory(saved);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, DrawKind::Picture);
    EXPECT_EQ(items[0].image, dir.Path() + "/images/props/ball.bmp");
    // A path that climbs out of the images folder is refused, and the sprite falls back to a
    // placeholder under its own name.
    EXPECT_EQ(items[1].kind, DrawKind::Placeholder);
    EXPECT_EQ(items[1].name, "windowtest_escape");
    // Empty, absolute, climbing and backslashed names all resolve to an empty path.
    for (const char* bad : {"", "/abs.bmp", "a/../../b.bmp", "..", "a\\b.bmp"}) EXPECT_EQ(app::window::ImagePath(bad), "") << bad;
}

TEST_F(WindowDrawListTest, CanvasesDrawOverTheSceneInTheirOwnOrderWithGroupAlpha) {
    LoadScene("Screens", [&](engine::Scene& s) {
        // Even the high order 1000 on a front layer does not lift a scene sprite above a canvas.
        AddSprite(s, "world", "Front2", 1000);
        auto makeCanvas = [&](const std::string& name, int order) {
            engine::GameObject* c = s.CreateObject(name);
            c->AddComponent<engine::RectTransform>();
            c->AddComponent<engine::Canvas>()->SetSortingOrder(order);
            return c;
        };
        // The canvas with the higher order is created first, so creation order alone would give
        // the wrong result.
        engine::GameObject* top = makeCanvas("top", 5);
        engine::GameObject* bottom = makeCanvas("bottom", 1);
        // The group sits on the canvas object, so its alpha must reach the panel through the
        // parent.
        bottom->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);

        engine::GameObject* panel = s.CreateObject("panel");
        panel->Transform().SetParent(&bottom->Transform(), false);
        auto* rt = panel->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({200, 100});
        rt->SetAnchoredPosition({10, 20});
        panel->AddComponent<engine::Image>()->SetColor({1, 0, 0, 0.8f});

        engine::GameObject* label = s.CreateObject("label");
        label->Transform().SetParent(&top->Transform(), false);
        label->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 80});
        auto* text = label->AddComponent<engine::TextLabel>();
        // The bold tags are there to be removed: the item's text is expected as "Hi there".
        text->SetText("<b>Hi</b> there");
        text->SetFontSize(40);
        text->SetIsRightToLeftText(true);
        text->SetAlignment(engine::TextAlignment::Center);

        engine::GameObject* loose = s.CreateObject("loose image");  // outside any canvas
        loose->AddComponent<engine::RectTransform>();
        loose->AddComponent<engine::Image>();
    });
    auto items = BuildDrawList();
    // The world sprite, the panel and the label make three; the image without a canvas above it is
    // not drawn.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].name, "world");
    EXPECT_FALSE(items[0].overlay);

    const DrawItem& panel = items[1];
    EXPECT_EQ(panel.kind, DrawKind::Solid);
    EXPECT_TRUE(panel.overlay);
    EXPECT_NEAR(panel.color.a, 0.4f, 1e-5f);  // its alpha times the group's
    // The anchored position shifts the panel from the screen's centre, and half its size is taken
    // off: 550 - 100 gives a left edge at 450, and 980 - 50 a bottom edge at 930.
    EXPECT_NEAR(panel.corners[0].x, 540 + 10 - 100, 0.01f);
    EXPECT_NEAR(panel.corners[0].y, 960 + 20 - 50, 0.01f);
    EXPECT_NEAR(panel.corners[2].x, 540 + 10 + 100, 0.01f);

    const DrawItem& label = items[2];
    EXPECT_EQ(label.kind, DrawKind::Text);
    EXPECT_EQ(label.text, "Hi there");
    EXPECT_TRUE(label.rightToLeft);
    EXPECT_EQ(label.alignment, engine::TextAlignment::Center);
    // The canvas maps its units to pixels one to one here, so font size 40 stays 40 pixels.
    EXPECT_NEAR(label.fontPixels, 40, 0.01f);
}

// A plain box that is a button says what it is, over the plain boxes inside it; buttons with
// a label or a picture of their own, and plain boxes that are no buttons, get no caption.
TEST_F(WindowDrawListTest, PlainButtonsGetTheirNameOverEverythingInsideThem) {
    LoadScene("Buttons", [&](engine::Scene& s) {
        engine::GameObject* canvas = s.CreateObject("canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // Every box gets an image without a sprite, so it is drawn plain and leaves an empty name
        // in the list.
        auto add = [&](const std::string& name, engine::GameObject* parent, bool button) {
            engine::GameObject* o = s.CreateObject(name);
            o->Transform().SetParent(&parent->Transform(), false);
            o->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 120});
            o->AddComponent<engine::Image>();
            if (button) o->AddComponent<engine::Button>();
            return o;
        };
        engine::GameObject* settings = add("SettingsButton", canvas, true);
        add("Normal", settings, false);
        engine::GameObject* hidden = add("Pressed", settings, false);
        // An inactive child adds no item, which is why only one box appears between the settings
        // button and its caption.
        hidden->SetActive(false);
        engine::GameObject* next = add("NextButton", canvas, true);
        engine::GameObject* label = s.CreateObject("Label");
        label->Transform().SetParent(&next->Transform(), false);
        label->AddComponent<engine::RectTransform>();
        // This text already labels its button, so NextButton gets no caption.
        label->AddComponent<engine::TextLabel>()->SetText("NEXT");
        add("Background", canvas, false);
        // The dark fill is for the colour check at the end, where the caption has to contrast with
        // its box.
        add("Button", canvas, true)->GetComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.1f, 1});
    });
    auto items = BuildDrawList();
    // In order: the settings box, Normal, the settings caption, the next box, its label,
    // Background, the last box and its caption. The caption follows the button's children so that
    // they cannot cover it. The suffix "Button" is cut from "SettingsButton", but an object named
    // just "Button" keeps its name, as nothing would be left.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"", "", "Settings", "", "NEXT", "", "", "Button"}));
    const DrawItem& caption = items[2];
    EXPECT_EQ(caption.kind, DrawKind::Caption);
    EXPECT_NEAR(caption.corners[2].x - caption.corners[0].x, 120, 0.01f);  // the button's box
    EXPECT_LT(caption.color.r, 0.5f);                                      // dark on a white box
    EXPECT_GT(items[7].color.r, 0.5f);                                     // light on a dark one
}

TEST_F(WindowDrawListTest, HiddenCanvasDrawsNothingAndAnEmptySceneHasNoItems) {
    engine::GameObject* canvas = nullptr;
    LoadScene("Hidden", [&](engine::Scene& s) {
        canvas = s.CreateObject("canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* img = s.CreateObject("img");
        img->Transform().SetParent(&canvas->Transform(), false);
        img->AddComponent<engine::RectTransform>();
        // An image with a sprite but no picture is a placeholder under the sprite's name, unlike
        // the plain boxes of the images without one.
        img->AddComponent<engine::Image>()->SetSprite(engine::Sprite::Create("button_bg", {1, 1}));
    });
    auto items = BuildDrawList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, DrawKind::Placeholder);
    EXPECT_EQ(items[0].name, "button_bg");
    // Only the canvas is switched off; its image remains active itself but must vanish with its
    // parent.
    canvas->SetActive(false);
    EXPECT_TRUE(BuildDrawList().empty());
}

}  // namespace

namespace {

// A sprite with a picture is drawn from its layers; the face layer follows the mood of the
// state the animator above it plays.
TEST_F(WindowDrawListTest, PicturesCarryTheFaceOfTheAnimatorsMood) {
    testsupport::TempDir dir;
    std::string saved = platform::ContentDirectory();
    platform::SetContentDirectory(dir.Path());
    std::filesystem::create_directories(dir.Path() + "/sprites");
    std::filesystem::create_directories(dir.Path() + "/animators");
    // One file holds two sprites, addressed as file name and key, such as "WindowTest/lily". Only
    // lily has a layer marked as a face; sun's single emoji layer is not marked.
    std::ofstream(dir.Path() + "/sprites/WindowTest.yaml")
        << "lily:\n  size: [1, 2]\n  picture:\n    - { shape: rect }\n    - { emoji: \"🙂\", face: true }\n"
           "sun:\n  size: [1, 1]\n  picture:\n    - { emoji: \"☀️\" }\n";
    std::ofstream(dir.Path() + "/animators/windowtest_lily.yaml")
        << "states:\n  - { name: lily_idle, length: 1, loop: true }\n  - { name: lily_sad, length: 1, loop: true }\n";
    engine::Animator* animator = nullptr;
    LoadScene("Faces", [&](engine::Scene& s) {
        engine::GameObject* lily = s.CreateObject("Lily");
        animator = lily->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(engine::AnimatorController::LoadAsset("windowtest_lily"));
        engine::GameObject* body = s.CreateObject("Body");
        // The animator is on the parent and the renderer on the child, so the mood has to be
        // looked up the hierarchy.
        body->Transform().SetParent(&lily->Transform());
        body->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::LoadAsset("WindowTest/lily"));
        s.CreateObject("Sun")->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::LoadAsset("WindowTest/sun"));
    });
    // Taken before any Play call, while the animator has not been sent to lily_sad.
    auto idle = BuildDrawList();
    animator->Play("lily_sad");
    // No frame runs between Play and this call, so the new state must show in the list
    // immediately.
    auto sad = BuildDrawList();
    // Both lists are built by now, and restoring before the assertions keeps a failure from
    // leaving the temporary directory set for later tests.
    platform::SetContentDirectory(saved);
    ASSERT_EQ(idle.size(), 2u);
    ASSERT_EQ(sad.size(), 2u);
    EXPECT_EQ(idle[0].kind, DrawKind::Layered);
    // Stops the test on a missing picture, as the next line dereferences it.
    ASSERT_TRUE(idle[0].picture);
    EXPECT_EQ(idle[0].picture->layers.size(), 2u);
    EXPECT_EQ(idle[0].name, "WindowTest/lily");
    EXPECT_EQ(idle[0].face, "");  // no mood: the layer's own glyph
    EXPECT_EQ(sad[0].face, "😢");
    // Sun was created after Lily with the same sort keys, so it is the second item in both lists.
    EXPECT_EQ(sad[1].kind, DrawKind::Layered);
    EXPECT_EQ(sad[1].face, "");  // no face layer, no animator
}

}  // namespace
