/*
 * Checks the pointer helpers against small scenes built for each test: whether the pointer is over
 * a UI element, and where the mouse lies in world coordinates. A test loads its scene first, then
 * injects a pointer position and runs one frame, and asks the helper after that.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/helpers/Helpers.h"
#include "tests/support/EngineFixture.h"

namespace {

class HelpersTest : public testsupport::EngineTest {
protected:
    // A canvas with one 200 x 200 pixel image centred at (300, 400) of the screen.
    void LoadUiScene(bool withEventSystem) {
        LoadScene("HelpersUi", [withEventSystem](engine::Scene& s) {
            engine::GameObject* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            engine::GameObject* panel = s.CreateObject("Panel");
            panel->Transform().SetParent(&canvas->Transform(), false);
            // With both anchors at (0, 0) the position counts from the canvas corner and the size
            // delta is the full size, so the image covers 200 to 400 in x and 300 to 500 in y.
            auto* rect = panel->AddComponent<engine::RectTransform>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetAnchoredPosition({300, 400});
            rect->SetSizeDelta({200, 200});
            panel->AddComponent<engine::Image>();
            if (withEventSystem) s.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        });
    }
    static void PointerAt(engine::Vector2 p) {
        engine::InputInjector::MouseMove(p);
        Frames(1);
    }
};

TEST_F(HelpersTest, IsOverUIHitsElementsUnderThePointer) {
    LoadUiScene(true);
    PointerAt({300, 400});
    EXPECT_TRUE(Helpers::IsOverUI());
    PointerAt({900, 1500});
    EXPECT_FALSE(Helpers::IsOverUI());
}

TEST_F(HelpersTest, IsOverUIWithoutEventSystemIsFalse) {
    LoadUiScene(false);
    // The same position hits the image in the test above, so the missing event system alone makes
    // the answer false.
    PointerAt({300, 400});
    EXPECT_FALSE(Helpers::IsOverUI());
}

TEST_F(HelpersTest, GetMousePosConvertsThroughTheMainCamera) {
    LoadScene("HelpersCamera", [](engine::Scene& s) {
        engine::GameObject* o = s.CreateObject("Main Camera");
        o->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        o->Transform().SetPosition({1, 2, -10});
        o->AddComponent<engine::Camera>()->SetOrthographicSize(4);
    });
    // The pointer is at the middle of the top edge. The orthographic size 4 is half the view
    // height, so that edge lies 4 above the camera's y of 2, which gives 6. x stays at the
    // camera's 1, and z is 0 instead of the camera's -10.
    PointerAt({engine::Screen::width / 2.0f, static_cast<float>(engine::Screen::height)});
    engine::Vector3 p = Helpers::GetMousePos();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 6, 1e-4);
    EXPECT_EQ(p.z, 0);
}

}  // namespace
