/*
 * Runs short play scripts against a small probe scene and checks their exit status, their printed
 * report and their effect on the scene's parts. SetUp only registers the scene builder; the scene
 * is built, and level set, when a script loads RunnerFixture, so a test must run such a script
 * before it touches level. Each Run empties both streams first, so checks on the text see the
 * latest script alone. Status 0 means every check held, 1 that a check failed, and 2 that the
 * script itself could not be carried out.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/script/Runner.h"
#include "app/script/Script.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/LevelBase.h"
#include "tests/support/EngineFixture.h"
#include "toolkit/Toolkit.h"

namespace {

// A level whose fields name one part of each kind the gestures are meant for.
class RunnerProbeLevel : public LevelBase {
    ZERBIN_COMPONENT(RunnerProbeLevel)
public:
    engine::Ref<Toucher> button;
    engine::Ref<Dragger> piece;
    engine::Ref<TriggerEmitter> slot;
    engine::Ref<Swiper> swiper;
    engine::Ref<Pincher> pincher;
    engine::Ref<Rotater> wheel;
    std::vector<engine::Ref<engine::GameObject>> marks;
    int taps = 0, swipes = 0, entries = 0;
    // Recorded inside the entry handler, because the piece's state after the script has ended says
    // nothing about the moment of entry.
    bool heldOnEntry = false;

    void Start() override {
        // The scene builder fills these references after it has added the component, so the
        // handlers are attached in Start, not earlier.
        button->onPress.Add([this] { ++taps; });
        swiper->onSwiped.Add([this] { ++swipes; });
        slot->OnTriggerEnter2d.Add([this](engine::Collider2D&) {
            ++entries;
            heldOnEntry = piece->Dragging;
        });
    }
    // Scripts reach the parts by these names: @piece finds the field listed as "piece", and a name
    // not listed here does not resolve.
    void Fields(engine::FieldVisitor& f) override {
        f("button", button);
        f("piece", piece);
        f("slot", slot);
        f("swiper", swiper);
        f("pincher", pincher);
        f("wheel", wheel);
        f("marks", marks);
    }
};
ZERBIN_REGISTER_COMPONENT(RunnerProbeLevel)

template <class T>
T* Part(engine::Scene& s, const std::string& name, engine::Vector3 at, engine::Vector2 size = {1, 1}) {
    // Gives the object a box collider of the requested size and a body before adding T, and
    // returns the T so the builder can store it in the level's field.
    auto* o = s.CreateObject(name);
    o->Transform().SetLocalPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    o->AddComponent<engine::Rigidbody2D>();
    return o->AddComponent<T>();
}

class RunnerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::RegisterSceneBuilder("RunnerFixture", [this](engine::Scene& s) {
            auto* levelObject = s.CreateObject("Level");
            // Each load builds a new level and replaces this pointer, so pointers taken from an
            // earlier load should not be kept.
            level = levelObject->AddComponent<RunnerProbeLevel>();
            level->button = Part<Toucher>(s, "Button", {-2, 3, 0});
            level->piece = Part<Dragger>(s, "Piece", {-2, -3, 0}, {0.5f, 0.5f});
            level->piece->GameObject().SetTag("Player");
            auto* slot = Part<TriggerEmitter>(s, "Slot", {2, -3, 0});
            // As a trigger, the slot reports the piece entering it through OnTriggerEnter2d, which
            // the probe level counts.
            slot->GameObject().GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
            level->slot = slot;
            level->swiper = Part<Swiper>(s, "Swiper", {0, 0, 0});
            level->pincher = Part<Pincher>(s, "Pincher", {1.5f, 3, 0}, {2, 2});  // both fingers stay on screen
            level->wheel = Part<Rotater>(s, "Wheel", {0, -1, 0}, {1.5f, 1.5f});
            auto* mark = s.CreateObject("Mark");
            mark->SetTag("Object");
            level->marks = {mark};
        });
    }
    int Run(const std::string& script) {
        out.str("");
        err.str("");
        return playscript::RunScript(playscript::Parse(script), out, err);
    }
    RunnerProbeLevel* level = nullptr;
    std::ostringstream out, err;
};

TEST_F(RunnerTest, EachGestureReachesItsPart) {
    int status = Run(R"(load RunnerFixture
tap @button
drag @piece onto @slot
swipe @swiper 90
pinch @pincher 2
rotate @wheel 90
)");
    EXPECT_EQ(status, 0) << out.str() << err.str();
    EXPECT_EQ(level->taps, 1);
    EXPECT_EQ(level->entries, 1);
    EXPECT_TRUE(level->heldOnEntry) << "the entry's handlers run while the finger is still down";
    EXPECT_EQ(level->swipes, 1);
    EXPECT_FLOAT_EQ(level->pincher->Transform().LocalScale().x, level->pincher->scaleMax) << "spread to its limit";
    // The turn is made by a simulated finger gesture, so the angle is compared with a tolerance of
    // 3 degrees.
    EXPECT_NEAR(level->wheel->Angle(), 90.0f, 3.0f);
    EXPECT_NE(out.str().find("ok 3: drag @piece onto @slot"), std::string::npos) << out.str();
    // Of the six commands only the drag onto a target counts as a check, so the total is one, not
    // six.
    EXPECT_NE(out.str().find("1 passed, 0 failed"), std::string::npos);
}

TEST_F(RunnerTest, ExpectWithinRunsFramesOnlyUntilTheConditionHolds) {
    ASSERT_EQ(Run("load RunnerFixture\n"), 0);
    // The tag lookup must still find the mark while it is inactive, since the report below says
    // what it saw.
    level->marks[0]->SetActive(false);
    int before = engine::Time::frameCount;
    // Nothing makes the mark active: the check runs its whole second.
    EXPECT_EQ(Run("expect active #Object within 1s\n"), 1);
    // One second is 60 frames at the test's frame rate, give or take one at the edge.
    EXPECT_NEAR(engine::Time::frameCount - before, 60, 1);
    EXPECT_NE(out.str().find("FAIL 1: active #Object (saw inactive)"), std::string::npos) << out.str();
    before = engine::Time::frameCount;
    // This script has no load and works on the scene the first Run left behind; its line numbers
    // start again at 1.
    EXPECT_EQ(Run("expect inactive @marks[0] within 5s\n"), 0);
    EXPECT_EQ(engine::Time::frameCount, before) << "a condition that holds runs no frame";
    EXPECT_NE(out.str().find("ok 1: inactive @marks[0]"), std::string::npos);
}

TEST_F(RunnerTest, FinalLineAndExitStatuses) {
    EXPECT_EQ(Run("load RunnerFixture\nexpect none\nexpect scene RunnerFixture\n"), 0);
    EXPECT_NE(out.str().find("2 passed, 0 failed"), std::string::npos);
    EXPECT_EQ(Run("load RunnerFixture\nexpect win\nexpect timescale 1\n"), 1);
    EXPECT_NE(out.str().find("FAIL 2: win (saw none)"), std::string::npos);
    EXPECT_NE(out.str().find("1 passed, 1 failed"), std::string::npos);
    // A target that does not resolve is the script's own fault: status 2, naming field and scene.
    EXPECT_EQ(Run("load RunnerFixture\ntap @nothing\n"), 2);
    EXPECT_NE(err.str().find("line 2"), std::string::npos);
    EXPECT_NE(err.str().find("no field \"nothing\""), std::string::npos);
    EXPECT_NE(err.str().find("RunnerFixture"), std::string::npos);
    // The closing totals are printed even when the script breaks off before any check.
    EXPECT_NE(out.str().find("0 passed, 0 failed"), std::string::npos);
}

}  // namespace
