/*
 * Checks the order in which the engine calls a component's lifecycle methods, and when destruction
 * and activation take effect. Recorder components append their label and the callback name to the
 * shared g_calls list, which the fixture empties before each test. The tests build a scene, act on
 * it, run frames and compare the list with the expected order, clearing it again where only later
 * callbacks matter. The last test leaves the log aside and checks transform arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

std::vector<std::string> g_calls;

class Recorder : public engine::Component {
    ZERBIN_COMPONENT(Recorder)
public:
    std::string label = "r";
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override {
        // Off by default, because an entry per frame would make the whole-list comparisons depend
        // on how many frames a test runs.
        if (logUpdates) g_calls.push_back(label + ".Update");
    }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
    bool logUpdates = false;
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    static Recorder* AddRecorder(engine::Scene& s, const std::string& label) {
        auto* o = s.CreateObject(label);
        auto* r = o->AddComponent<Recorder>();
        // Set after AddComponent returns, so the log can read a.Awake instead of r.Awake only if
        // waking inside a builder comes later than this line.
        r->label = label;
        return r;
    }
};

TEST_F(LifecycleTest, CallbackOrderAcrossASceneLoad) {
    LoadScene("A", [](engine::Scene& s) { AddRecorder(s, "a")->logUpdates = true; });
    engine::SceneManager::RegisterSceneBuilder("B", [](engine::Scene& s) { AddRecorder(s, "b")->logUpdates = true; });
    Frames(1);
    engine::SceneManager::LoadScene("B");
    // LoadScene only queues the switch: this entry lands before anything of A is torn down, and A
    // still gets one more Update in the next frame.
    g_calls.push_back("caller continues");
    Frames(2);
    std::vector<std::string> expected = {
        // Components built by code in a builder wake while the scene is built.
        "a.Awake", "a.OnEnable", "a.Start", "a.Update", "caller continues", "a.Update",
        "a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable", "b.Start", "b.Update"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, DestroyedObjectIsGoneAtOnceAndCallbacksComeAtFrameEnd) {
    engine::Ref<engine::GameObject> handle;
    engine::Ref<Recorder> rec;
    LoadScene("S", [&](engine::Scene& s) {
        rec = AddRecorder(s, "x");
        handle = &rec->GameObject();
    });
    Frames(1);
    g_calls.clear();
    engine::Destroy(handle.Get());
    EXPECT_FALSE(handle);
    EXPECT_FALSE(rec);
    EXPECT_TRUE(g_calls.empty());
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x.OnDisable", "x.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine::SceneManager::ActiveScene().Find("/x"), nullptr);
    EXPECT_THROW((void)handle->Name(), engine::MissingReferenceError);
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivated) {
    Recorder* r = nullptr;
    LoadScene("S", [&](engine::Scene& s) {
        r = AddRecorder(s, "p");
        auto* child = new engine::GameObject("c");
        (void)child;
        delete child;
    });
    r->GameObject().SetActive(false);
    g_calls.clear();
    auto* child = engine::SceneManager::ActiveScene().CreateObject("child");
    child->SetActive(false);
    auto* cr = child->AddComponent<Recorder>();
    cr->label = "c";
    EXPECT_TRUE(g_calls.empty());
    child->Transform().SetParent(&r->Transform());
    child->SetActive(true);
    EXPECT_TRUE(g_calls.empty()) << "parent is inactive";
    // p woke while the scene was built, so it gets OnEnable alone. c was inactive before its
    // component was added, so its Awake first comes here.
    r->GameObject().SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPoseWithZeroZScale) {
    LoadScene("S", [](engine::Scene& s) {
        auto* parent = s.CreateObject("parent");
        parent->Transform().SetLocalPosition({2, 3, 0});
        parent->Transform().SetLocalScale({-1, 2, 0});
        parent->Transform().SetLocalEulerAngles({0, 0, 90});
        auto* child = s.CreateObject("child");
        child->Transform().SetLocalPosition({5, 1, 0});
        // Keeping the world pose means solving for the local position: the offset (3, -2) turned
        // back by 90 degrees is (-2, -3), and divided by the scale (-1, 2) gives (2, -1.5). The z
        // scale of 0 has no inverse and must not spoil x and y.
        child->Transform().SetParent(&parent->Transform(), true);
    });
    auto* child = engine::SceneManager::ActiveScene().Find("/parent/child");
    ASSERT_NE(child, nullptr);
    engine::Vector3 p = child->Transform().Position();
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    child->Transform().SetPosition({-1, 7, 3});
    p = child->Transform().Position();
    EXPECT_NEAR(p.x, -1, 1e-4);
    EXPECT_NEAR(p.y, 7, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4) << "z collapses under a z scale of 0";
}

}  // namespace
