/*
 * Moves a ball in and out of a contact relay's zone and feeds a shake filter with scripted
 * acceleration, then compares what the listeners heard with exact expectations. The relay tests
 * share a fixture that builds the pair, subscribes to the six events and writes them to a single
 * log. The shake tests set the acceleration, step the virtual clock frame by frame and count the
 * events raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/ShakeDetector.h"
#include "toolkit/TriggerEmitter.h"

namespace {

using namespace toolkittest;
using Log = std::vector<std::string>;

class TriggerShakeTest : public ToolkitTest {};

// ---- TriggerEmitter -------------------------------------------------------------------------

class RelayTest : public ToolkitTest {
protected:
    // With `solid` false the emitter is left to its own box and the ball stays a trigger, so
    // trigger events come. With true the zone gets a 2 x 2 box before the emitter is added and the
    // ball is made solid, which brings collision events instead.
    void BuildPair(bool solid) {
        Build([&](engine::Scene& s) {
            engine::GameObject* zone = s.CreateObject("Zone");
            if (solid) zone->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
            emitter = zone->AddComponent<TriggerEmitter>();
            ball = Object(s, "Ball", {5, 0, 0}, {0.5f, 0.5f});
            ball->SetTag("Object");
            ball->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(!solid);
        });
        emitter->OnTriggerEnter2d.Add([&](engine::Collider2D& c) { heard.push_back("enter " + c.GameObject().Tag()); });
        emitter->OnTriggerStay2d.Add([&](engine::Collider2D&) { Once("stay"); });
        emitter->OnTriggerExit2d.Add([&](engine::Collider2D& c) { heard.push_back("exit " + c.Name()); });
        emitter->OnCollisionEnter2d.Add([&](engine::Collision2D& c) { heard.push_back("hit " + c.GameObject().Name()); });
        emitter->OnCollisionStay2d.Add([&](engine::Collision2D&) { Once("touching"); });
        emitter->OnCollisionExit2d.Add([&](engine::Collision2D&) { heard.push_back("apart"); });
    }
    // Repeats in a row are written once.
    void Once(const std::string& what) {
        if (heard.empty() || heard.back() != what) heard.push_back(what);
    }
    // The 0.1 s after the jump gives physics time to find the new contact or the end of the old
    // one.
    void MoveBall(Vector3 to) {
        ball->Transform().SetPosition(to);
        engine::Loop::RunFor(0.1);
    }
    TriggerEmitter* emitter = nullptr;
    engine::GameObject* ball = nullptr;
    Log heard;
};

TEST_F(RelayTest, TriggerContactsAreRelayedWithTheOtherCollider) {
    BuildPair(false);
    MoveBall({0, 0, 0});
    MoveBall({5, 0, 0});
    EXPECT_EQ(heard, (Log{"enter Object", "stay", "exit Ball"}));
}

TEST_F(RelayTest, SolidContactsAreRelayedWithTheContactRecord) {
    BuildPair(true);
    MoveBall({0, 0, 0});
    MoveBall({5, 0, 0});
    EXPECT_EQ(heard, (Log{"hit Ball", "touching", "apart"}));
}

// Events heard while off are dropped, not stored, so no late enter follows when the relay is
// switched on.
TEST_F(RelayTest, SwitchedOffRelayDropsWhatItHearsUntilSwitchedOnAgain) {
    BuildPair(false);
    emitter->SetEnabled(false);
    MoveBall({0, 0, 0});
    EXPECT_TRUE(heard.empty());
    emitter->SetEnabled(true);  // the contact that began meanwhile: only its stay and exit
    engine::Loop::RunFor(0.1);
    MoveBall({5, 0, 0});
    EXPECT_EQ(heard, (Log{"stay", "exit Ball"}));
}

// ---- ShakeDetector --------------------------------------------------------------------------

struct ShakeCase {
    const char* name;
    float kernelWidth;
    float threshold;
    Vector3 jolt;  // the acceleration from the second frame on (lying face up before)
    int shakeFrames;
    int firstShakeFrame;
};

// For the 3 g jolt, 3 * (59/60)^24 is about 2.004 and still counts, while frame 25 gives 1.97,
// hence 24 events. The 2 g jolt is down to 1.967 in its first frame, because the filter moves
// before the comparison.
TEST_F(TriggerShakeTest, ShakeFilterRaisesOnEveryFrameTheChangeReachesTheThreshold) {
    // With the default factor 1/60 the filter takes 1/60 of the gap per frame, so a step of s g
    // reads s * (59/60)^n in the n-th frame.
    const ShakeCase cases[] = {
        {"still", 1, 2, {0, 0, -1}, 0, -1},
        {"3 g jolt", 1, 2, {3, 0, -1}, 24, 1},
        {"2.5 g jolt", 1, 2, {2.5f, 0, -1}, 13, 1},
        {"2.1 g jolt", 1, 2, {2.1f, 0, -1}, 2, 1},
        {"2 g jolt just misses", 1, 2, {2, 0, -1}, 0, -1},
        {"lower threshold", 1, 1, {2, 0, -1}, 41, 1},
        {"zero width follows at once", 0, 2, {3, 0, -1}, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::InputInjector::SetAcceleration({0, 0, -1});  // lying face up when it starts
        engine::Loop::Step();
        ShakeDetector* d = nullptr;
        Build([&](engine::Scene& s) { d = s.CreateObject("Phone")->AddComponent<ShakeDetector>(); });
        // Both settings go in before the next step, which squares the threshold in place: 2
        // becomes 4.
        d->lowPassKernelWidthInSeconds = c.kernelWidth;
        d->shakeDetectionThreshold = c.threshold;
        // `frame` is 0 during the start step, so a `first` of 1 means the first jolted frame. The
        // loop below counts with this same variable so that the listener can read it.
        int frame = 0, count = 0, first = -1;
        d->onShake.Add([&] {
            ++count;
            if (first < 0) first = frame;
        });
        engine::Loop::Step();  // start: the filter begins at the resting acceleration
        EXPECT_FLOAT_EQ(d->shakeDetectionThreshold, c.threshold * c.threshold);
        engine::InputInjector::SetAcceleration(c.jolt);
        for (frame = 1; frame <= 90; ++frame) engine::Loop::Step();
        EXPECT_EQ(count, c.shakeFrames);
        EXPECT_EQ(first, c.firstShakeFrame);
        d->onShake.Clear();  // its counters end with this case
    }
}

// A filter that kept running would close a 3 g gap to about 0.4 g in 120 frames; one that stands
// still meets nearly the whole jolt on its first frame back.
TEST_F(TriggerShakeTest, ShakeFilterStandsStillWhileNotInteractable) {
    ShakeDetector* d = nullptr;
    Build([&](engine::Scene& s) { d = s.CreateObject("Phone")->AddComponent<ShakeDetector>(); });
    int count = 0;
    d->onShake.Add([&] { ++count; });
    engine::Loop::Step();
    d->Interactable = false;
    engine::InputInjector::SetAcceleration({3, 0, -1});
    engine::Loop::RunFrames(120);
    EXPECT_EQ(count, 0);
    d->Interactable = true;  // compared with the old filtered value: a shake at once
    engine::Loop::Step();
    EXPECT_EQ(count, 1);
}

}  // namespace
