/*
 * Checks how scene loads take effect: held, overtaken by another load, reloading the current
 * scene, and the hook after the first load. The fixture registers three scenes with the same
 * content, one object that counts its updates, and makes One active before each test. Queued loads
 * need a frame to take effect, while LoadSceneImmediate needs none.
 */
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

class Counter : public engine::Component {
    ZERBIN_COMPONENT(Counter)
public:
    int frames = 0;
    void Update() override { ++frames; }
};

class SceneLoadTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"One", "Two", "Three"})
            engine::SceneManager::RegisterSceneBuilder(
                name, [](engine::Scene& s) { s.CreateObject("counter")->AddComponent<Counter>(); });
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("One"));
    }
    // Looks the object up anew each time, because a load replaces it; a pointer kept from before
    // would belong to the old scene.
    static Counter* CurrentCounter() {
        return engine::SceneManager::ActiveScene().Find("/counter")->GetComponent<Counter>();
    }
};

TEST_F(SceneLoadTest, HeldLoadActivatesOnlyWhenAllowed) {
    auto op = engine::SceneManager::LoadSceneAsync("Two");
    // Set before any frame runs, so the load has no chance to activate first.
    op->allowSceneActivation = false;
    Frames(30);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "One");
    EXPECT_FALSE(op->isDone);
    bool completed = false;
    op->completed.Add([&](engine::AsyncOperation&) { completed = true; });
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Two");
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
}

TEST_F(SceneLoadTest, SynchronousLoadWinsOverAHeldLoad) {
    auto op = engine::SceneManager::LoadSceneAsync("Two");
    op->allowSceneActivation = false;
    engine::SceneManager::LoadScene("Three");
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Three");
    op->allowSceneActivation = true;
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Three");
    // A cancelled load never counts as done, and allowing it afterwards does not bring it back.
    EXPECT_TRUE(op->cancelled);
    EXPECT_FALSE(op->isDone);
}

TEST_F(SceneLoadTest, ReloadRebuildsStateAndSurvivorsStay) {
    Frames(5);
    EXPECT_EQ(CurrentCounter()->frames, 5);
    auto* keeper = engine::SceneManager::ActiveScene().CreateObject("keeper");
    keeper->AddComponent<Counter>();
    engine::DontDestroyOnLoad(keeper);
    // A Ref turns false when its object is destroyed, so it can show whether the keeper survived.
    engine::Ref<engine::GameObject> keep(keeper);
    engine::SceneManager::ReloadScene();
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "One");
    // The switch comes after the updates of that frame: the old counter and the keeper were
    // updated, the new counter was not. One frame later they stand at 1 and 2.
    EXPECT_EQ(CurrentCounter()->frames, 0) << "the reloaded scene starts again (its first Update comes next frame)";
    Frames(1);
    EXPECT_EQ(CurrentCounter()->frames, 1);
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->GetComponent<Counter>()->frames, 2) << "kept across the reload";
}

TEST_F(SceneLoadTest, FirstSceneHookRunsOnce) {
    // The fixture already loaded a scene; a new runtime starts a new run.
    runtime.reset();
    // The reset above has to come first, since make_unique would build the new runtime while the
    // old one was still alive.
    runtime = std::make_unique<engine::Runtime>();
    static int calls = 0;
    static bool registered = false;
    // The statics keep the hook registered just once per process, so repeating the test does not
    // make it count twice. The count itself starts from 0 each time.
    if (!registered) {
        registered = true;
        engine::SceneManager::AfterFirstSceneLoad([] { ++calls; });
    }
    calls = 0;
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("One"));
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Two"));
    // The hook runs for One and not again for Two.
    EXPECT_EQ(calls, 1);
}

}  // namespace
