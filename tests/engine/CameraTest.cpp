/*
 * Checks how cameras turn screen pixels into world points and back, and which camera counts as the
 * main one. Tests build a small scene, ask Camera::Main for the camera and compare the results
 * with values worked out from its orthographic size, its position and the screen's aspect.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::Vector3;

class CameraTest : public testsupport::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(CameraTest, DefaultCameraMapsAScreenWithoutCameras) {
    LoadScene("Empty", [](engine::Scene&) {});
    Camera* cam = Camera::Main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->OrthographicSize(), 5);
    // The orthographic size is half the view's height, so the half width is 5 x 1080 / 1920 =
    // 2.8125.
    float halfWidth = 5.0f * 1080 / 1920;
    // The z of a screen point is its distance in front of the camera. From a camera at z -10, a
    // distance of 0 gives world z -10 and a distance of 10 gives 0.
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 0}), {0, 0, -10});
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {-halfWidth, -5, 0});
    ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 0}), {halfWidth, 5, -10});
    ExpectNear(cam->WorldToScreenPoint({halfWidth, -5, 0}), {1080, 0, 10});
}

TEST_F(CameraTest, SceneCameraUsesItsSizePositionAndTheScreenAspect) {
    LoadScene("Cam", [](engine::Scene& s) {
        auto* o = s.CreateObject("Main Camera");
        o->Transform().SetLocalPosition({2, 1, -10});
        o->AddComponent<Camera>()->SetOrthographicSize(3);
    });
    engine::Screen::width = 800;
    engine::Screen::height = 400;
    Camera* cam = Camera::Main();
    EXPECT_EQ(cam->GameObject().Name(), "Main Camera");
    EXPECT_FLOAT_EQ(cam->Aspect(), 2);
    // With size 3 and aspect 2 the half width is 6, so the top right corner is (2 + 6, 1 + 3)
    // around the camera's position.
    ExpectNear(cam->ScreenToWorldPoint({800, 400, 0}), {2 + 6, 1 + 3, -10});
    Vector3 world{-1.25f, 2.5f, 0};
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraThenSceneOrderThenTheDefault) {
    Camera* plain = nullptr;
    Camera* tagged = nullptr;
    Camera* second = nullptr;
    LoadScene("Cams", [&](engine::Scene& s) {
        plain = s.CreateObject("Plain")->AddComponent<Camera>();
        second = s.CreateObject("Second")->AddComponent<Camera>();
        // The tagged camera is created last, so it can win by its tag alone and not by scene
        // order.
        auto* t = s.CreateObject("Tagged");
        t->SetTag("MainCamera");
        tagged = t->AddComponent<Camera>();
    });
    EXPECT_EQ(Camera::Main(), tagged);
    // The cameras drop out in three ways: an inactive object, a disabled component and a destroyed
    // object. When none is left, Main still answers with the default camera.
    tagged->GameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), plain);
    plain->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    engine::Destroy(second->GameObject());
    Camera* fallback = Camera::Main();
    EXPECT_EQ(fallback->GameObject().Name(), "Main Camera");
    EXPECT_EQ(fallback->Transform().Position(), (Vector3{0, 0, -10}));
}

}  // namespace
