/*
 * Checks where rectangles land on screen and which object a pointer press reaches. The tests build
 * a small scene inside the LoadScene callback, then inject finger input that runs frames, and read
 * click counters held in local variables. Injected taps need an EventSystem in the scene, while
 * engine::Click goes straight to an object, and several tests compare the two routes. The counters
 * are captured by address, so they are declared before the scene that uses them.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiFixture.h"

namespace {

using engine::Vector2;

class UiPointerTest : public testsupport::EngineTest {};

TEST_F(UiPointerTest, RectanglesFollowAnchorsPivotScaleAndCanvasScale) {
    engine::RectTransform *centred = nullptr, *stretched = nullptr, *inner = nullptr;
    LoadScene("Layout", [&](engine::Scene& s) {
        engine::GameObject* canvas = uitest::Canvas(s, "Canvas");
        // The screen is therefore 1080 x 1920 px with its centre at (540, 960), which the expected
        // rectangles below start from.
        canvas->GetComponent<engine::Canvas>()->SetScaleFactor(2);  // 540 x 960 canvas units
        engine::GameObject* a = s.CreateObject("A");
        a->Transform().SetParent(&canvas->Transform(), false);
        centred = a->AddComponent<engine::RectTransform>();
        centred->SetAnchoredPosition({10, -20});
        centred->SetSizeDelta({100, 50});
        // With the pivot at the top-left corner, the anchored position places that corner: (540 +
        // 20, 960 - 40) = (560, 920). The rectangle hangs 100 px below it, so its lower edge is at
        // 820.
        centred->SetPivot({0, 1});

        engine::GameObject* b = s.CreateObject("B");
        b->Transform().SetParent(&a->Transform(), false);
        b->Transform().SetLocalScale({0.5f, 0.5f, 0});
        stretched = b->AddComponent<engine::RectTransform>();
        stretched->Stretch();

        engine::GameObject* c = s.CreateObject("C");
        c->Transform().SetParent(&b->Transform(), false);
        inner = c->AddComponent<engine::RectTransform>();
        inner->SetAnchorMin({1, 1});
        inner->SetAnchorMax({1, 1});
        inner->SetSizeDelta({20, 20});
    });
    // Pivot (top-left corner) at the screen centre plus (10, -20) units of 2 px.
    EXPECT_EQ(centred->ScreenRect(), engine::Rect(560, 820, 200, 100));
    // Rect() is in the element's own units and relative to its pivot, so neither the canvas scale
    // nor the position appears in it.
    EXPECT_EQ(centred->Rect(), engine::Rect(0, -50, 100, 50));
    // Filling the parent, halved about its own centre.
    EXPECT_EQ(stretched->ScreenRect(), engine::Rect(610, 845, 100, 50));
    // Centred on the parent's top-right corner; the parent's scale halves the canvas's 2 px.
    EXPECT_EQ(inner->ScreenRect(), engine::Rect(700, 885, 20, 20));

    // Moves just the lower-left corner inwards. The size delta is the upper offset minus the lower
    // one, (0, 0) - (5, 5), so it turns negative while the upper offset stays put.
    stretched->SetOffsetMin({5, 5});
    EXPECT_EQ(stretched->SizeDelta(), Vector2(-5, -5));
    EXPECT_EQ(stretched->OffsetMax(), Vector2(0, 0));
}

// Two canvases overlap at the same point: the higher layer wins whatever the order; within a
// layer the higher order wins; within a canvas the later sibling wins.
TEST_F(UiPointerTest, ClickGoesToTheTopmostButtonByCanvasOrder) {
    int back = 0, front = 0, frontLater = 0, high = 0;
    engine::GameObject *frontCanvas = nullptr, *highCanvas = nullptr;
    LoadScene("Order", [&](engine::Scene& s) {
        uitest::AddEventSystem(s);
        // Has the highest order of all but sits in a lower layer than Front1, so it must lose to a
        // canvas of order 0 there.
        highCanvas = uitest::Canvas(s, "High", "Default", 50);
        uitest::ButtonAt(s, *highCanvas, "HighButton", {500, 500}, {200, 200}, &high);
        frontCanvas = uitest::Canvas(s, "Front", "Front1", 0);
        uitest::ButtonAt(s, *frontCanvas, "Front", {500, 500}, {200, 200}, &front);
        // Spans x from 500 to 600, while the three larger buttons span 400 to 600. The taps at 560
        // and 450 therefore differ only in whether this button is hit.
        uitest::ButtonAt(s, *frontCanvas, "FrontLater", {550, 500}, {100, 100}, &frontLater);
        engine::GameObject* backCanvas = uitest::Canvas(s, "Back", "Default", 0);
        uitest::ButtonAt(s, *backCanvas, "Back", {500, 500}, {200, 200}, &back);
    });
    uitest::Tap({560, 500});  // inside all four
    EXPECT_EQ(frontLater, 1);
    uitest::Tap({450, 500});  // outside FrontLater
    EXPECT_EQ(front, 1);
    EXPECT_EQ(high + back, 0);

    // A disabled canvas no longer takes part in picking. The next candidates share the Default
    // layer, so order 50 beats order 0.
    frontCanvas->GetComponent<engine::Canvas>()->SetEnabled(false);
    uitest::Tap({450, 500});
    EXPECT_EQ(high, 1);
    // Changing the layer at run time has to take effect at the next tap: High now lies below Back
    // in spite of its order.
    highCanvas->GetComponent<engine::Canvas>()->SetSortingLayerName("Back1");
    uitest::Tap({450, 500});
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);
}

TEST_F(UiPointerTest, ClickNeedsDownAndUpOverTheSameButton) {
    int a = 0, b = 0;
    LoadScene("Press", [&](engine::Scene& s) {
        uitest::AddEventSystem(s);
        engine::GameObject* canvas = uitest::Canvas(s, "Canvas");
        engine::Button* button = uitest::ButtonAt(s, *canvas, "A", {200, 200}, {100, 100}, &a);
        // A label inside the button passes the click to the button.
        engine::GameObject* label = uitest::Element(s, button->GameObject(), "Label", {50, 50}, {40, 40});
        label->AddComponent<engine::TextLabel>()->SetText("Go");
        uitest::ButtonAt(s, *canvas, "B", {400, 200}, {100, 100}, &b);
    });
    // Neither button may count this: A saw no release and B saw no press.
    uitest::PressMoveRelease({200, 200}, {400, 200});  // off A onto B
    EXPECT_EQ(a + b, 0);
    // The press lands on the label, which covers 180 to 220, and the release beside it but still
    // on A. It counts because both points lead to the same button, even though the object directly
    // under the finger changed.
    uitest::PressMoveRelease({200, 200}, {230, 210});  // stays on A
    EXPECT_EQ(a, 1);
    uitest::Tap({200, 200});  // on the label
    EXPECT_EQ(a, 2);
    uitest::Tap({800, 800});  // on nothing
    // A already accounts for both clicks, so B has had none.
    EXPECT_EQ(a + b, 2);
}

TEST_F(UiPointerTest, NonInteractableAndCanvasGroupRules) {
    int under = 0, top = 0;
    engine::Button* topButton = nullptr;
    engine::CanvasGroup* group = nullptr;
    LoadScene("Blocking", [&](engine::Scene& s) {
        uitest::AddEventSystem(s);
        engine::GameObject* low = uitest::Canvas(s, "Low", "Default", 0);
        uitest::ButtonAt(s, *low, "Under", {300, 300}, {200, 200}, &under);
        engine::GameObject* popup = uitest::Canvas(s, "Popup", "Front2", 0);
        group = popup->AddComponent<engine::CanvasGroup>();
        engine::GameObject* panel = uitest::Element(s, *popup, "Panel", {300, 300}, {200, 200});
        // Placed relative to the panel, whose lower-left corner is at (200, 200). The button's
        // centre is thus at (300, 300), exactly over Under.
        topButton = uitest::ButtonAt(s, *panel, "Top", {100, 100}, {200, 200}, &top);
    });

    struct Case {
        const char* what;
        bool interactable, groupInteractable, blocks;
        int top, under;  // clicks expected from a tap
    };
    // A button that cannot be used still swallows the tap, so nothing behind it reacts. The tap
    // reaches Under only when the group stops blocking raycasts, and then Top gets nothing
    // although it is interactable.
    const Case cases[] = {
        {"all on", true, true, true, 1, 0},
        {"button off still blocks", false, true, true, 0, 0},
        {"group not interactable still blocks", true, false, true, 0, 0},
        {"group lets raycasts through", true, true, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three switches are set for each case, so no case depends on the one before it.
        topButton->SetInteractable(c.interactable);
        group->SetInteractable(c.groupInteractable);
        group->SetBlocksRaycasts(c.blocks);
        top = under = 0;
        uitest::Tap({300, 300});
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(under, c.under);
        // The direct click follows the same interactable rules, but not the raycast rule.
        top = 0;
        // The result is true even in the cases where the button ignores the click, so it must not
        // be read as proof that onClick ran.
        EXPECT_TRUE(engine::Click(*topButton));
        EXPECT_EQ(top, c.interactable && c.groupInteractable ? 1 : 0);
    }

    // Every other switch goes back on first, so the inactive object is the one reason left for the
    // click to be refused.
    topButton->SetInteractable(true);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    topButton->GameObject().SetActive(false);
    top = 0;
    EXPECT_FALSE(engine::Click(*topButton));
    EXPECT_EQ(top, 0);
}

TEST_F(UiPointerTest, PointerOverUserInterface) {
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;
    LoadScene("Over", [&](engine::Scene& s) {
        uitest::AddEventSystem(s);
        engine::GameObject* canvas = uitest::Canvas(s, "Canvas");
        group = canvas->AddComponent<engine::CanvasGroup>();
        image = uitest::Element(s, *canvas, "Image", {100, 100}, {100, 100})->AddComponent<engine::Image>();
        s.CreateObject("World");  // an object outside any canvas is never user interface
    });
    // Asks while the finger is still down, after a frame in which the press was handled. The
    // release gets a frame of its own so that the next probe begins without a finger on the
    // screen.
    auto overAt = [](Vector2 p) {
        engine::InputInjector::FingerDown(0, p);
        engine::Loop::RunFrames(1);
        bool over = engine::EventSystem::Current()->IsPointerOverGameObject();
        engine::InputInjector::FingerUp(0);
        engine::Loop::RunFrames(1);
        return over;
    };
    // An assertion that stops the test, because the probe dereferences the current event system.
    ASSERT_NE(engine::EventSystem::Current(), nullptr);
    EXPECT_TRUE(overAt({120, 80}));
    EXPECT_FALSE(overAt({400, 400}));
    image->SetColor(engine::Color::Clear());  // invisible still counts
    EXPECT_TRUE(overAt({120, 80}));
    image->SetRaycastTarget(false);
    EXPECT_FALSE(overAt({120, 80}));
    // Each switch is turned back on before the next one is tried, so every false below has a
    // single cause.
    image->SetRaycastTarget(true);
    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(overAt({120, 80}));
    group->SetBlocksRaycasts(true);
    image->GameObject().SetActive(false);
    EXPECT_FALSE(overAt({120, 80}));
}

TEST_F(UiPointerTest, NoEventSystemNoPointerClicks) {
    int clicks = 0;
    engine::Button* button = nullptr;
    LoadScene("Bare", [&](engine::Scene& s) {
        engine::GameObject* canvas = uitest::Canvas(s, "Canvas");
        button = uitest::ButtonAt(s, *canvas, "B", {100, 100}, {100, 100}, &clicks);
    });
    EXPECT_EQ(engine::EventSystem::Current(), nullptr);
    // The input arrives, but nothing in the scene turns it into a click.
    uitest::Tap({100, 100});
    EXPECT_EQ(clicks, 0);
    // The direct click does not pass through an event system, so it works in this scene too.
    engine::Click(*button);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
