/*
 * Plays injected fingers against small scenes and checks touch, drag and draw-order behaviour
 * after a known number of frames. A typical test builds a scene, sets options on the component it
 * got back, adds listeners that write to local counters or logs, then presses, moves and releases.
 * The press takes a frame of its own, so waits are counted from the frame after it. Time scale is
 * shared engine state, so tests that change it put it back to 1. The last group adds the sorting
 * component to a dragged sprite and follows its delayed restore.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/helpers/Helpers.h"
#include "engine/Scene.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/ChangeOrderInLayerWhenDragging.h"
#include "toolkit/Dragger.h"
#include "toolkit/Toucher.h"
#include "toolkit/TriggerEmitter.h"

namespace {

using namespace toolkittest;
using Log = std::vector<std::string>;

class TouchAndDragTest : public ToolkitTest {};

// ---- Toucher --------------------------------------------------------------------------------

struct ToucherCase {
    const char* name;
    bool interactable;
    bool isOverUI;
    bool overUi;  // a user-interface element lies over the toucher
    Log heard;    // each event with the isPressing its listener read
};

// A listener that asks `isPressing` sees the value from before the change: 0 during the press, 1
// during the release. In the third case the refused press is still followed by a release event,
// with the flag at 0, so a release listener can't assume that a press came first.
TEST_F(TouchAndDragTest, ToucherEventsComeBeforeTheirFlag) {
    const ToucherCase cases[] = {
        {"plain", true, false, false, {"press 0", "release 1"}},
        {"not interactable", false, false, false, {}},
        {"refused over the interface", true, false, true, {"release 0"}},
        {"accepted over the interface", true, true, true, {"press 0", "release 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Toucher* t = nullptr;
        Build([&](engine::Scene& s) {
            t = Object(s, "Key", {0, 0, 0})->AddComponent<Toucher>();
            if (c.overUi) UiBlocker(s, ScreenOf({0, 0}), {200, 200});
        });
        t->Interactable = c.interactable;
        t->isOverUI = c.isOverUI;
        Log heard;
        t->onPress.Add([&] { heard.push_back("press " + std::to_string(t->isPressing())); });
        t->onRelease.Add([&] { heard.push_back("release " + std::to_string(t->isPressing())); });
        Down(0, {0, 0});
        EXPECT_EQ(Helpers::IsOverUI(), c.overUi);
        // The expected flag is derived from the log: a case whose first entry is a press must be
        // pressed now.
        EXPECT_EQ(t->isPressing(), !c.heard.empty() && c.heard[0].starts_with("press"));
        Up(0);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(t->isPressing());
    }
}

// A finger lifted while `Interactable` is false raises no event and leaves the flag set, so code
// that switches a toucher off in mid-press can't count on the release to clear it.
TEST_F(TouchAndDragTest, ToucherReleasedWhileNotInteractableStaysPressed) {
    Toucher* t = nullptr;
    Build([&](engine::Scene& s) { t = Object(s, "Key", {0, 0, 0})->AddComponent<Toucher>(); });
    int releases = 0;
    t->onRelease.Add([&] { ++releases; });
    Down(0, {0, 0});
    t->Interactable = false;
    Up(0);
    EXPECT_TRUE(t->isPressing());
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(t->IsPressing());  // the same through the interface
}

// ---- Dragger: following the finger ----------------------------------------------------------

struct FollowCase {
    const char* name;
    float timeScale;
    bool useFingerOffset;
    std::vector<float> heights;  // the piece's y after each held frame, finger still at the press
};

// At 60 frames a second, 30 units a second is 0.5 a frame: the piece covers the one-unit offset in
// two held frames and then stays. At time scale 0.5 the step is 0.25 and four frames are needed;
// at 0 the drag starts but nothing moves.
TEST_F(TouchAndDragTest, DraggerRisesByTheFingerOffsetAtThirtyUnitsASecond) {
    const FollowCase cases[] = {
        {"finger offset", 1, true, {0.5f, 1, 1}},
        {"half speed", 0.5f, true, {0.25f, 0.5f, 0.75f, 1, 1}},
        {"paused", 0, true, {0, 0, 0}},
        {"no offset", 1, false, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dragger* d = nullptr;
        Build([&](engine::Scene& s) { d = Object(s, "Piece", {0, 0, 0})->AddComponent<Dragger>(); });
        d->UseFingerOffset = c.useFingerOffset;
        engine::Time::timeScale = c.timeScale;
        Down(0, {0, 0});
        EXPECT_TRUE(d->Dragging);
        EXPECT_EQ(d->Transform().Position(), (Vector3{0, 0, 0}));  // no move at the press
        for (float y : c.heights) {
            engine::Loop::Step();
            EXPECT_NEAR(d->Transform().Position().y, y, 1e-3);
        }
        Up(0);
        engine::Time::timeScale = 1;
    }
}

TEST_F(TouchAndDragTest, DraggerStepByStepKeepsItsOffsetFromTheFinger) {
    Dragger* d = nullptr;
    Build([&](engine::Scene& s) { d = Object(s, "Piece", {1, 1, 0.5f})->AddComponent<Dragger>(); });
    Down(0, {1, 0.8f});
    // The finger reaches x = 1 + 0.2 * 10 = 3 at 0.2 a frame, under the 0.5 the piece can cover,
    // so the piece keeps up.
    for (int i = 1; i <= 10; ++i) Move(0, {1 + 0.2f * i, 0.8f});
    for (int i = 0; i < 5; ++i) engine::Loop::Step();
    // Offset at the press: (0, 0.2) from the finger, plus one unit up; z goes to 0 with the pointer.
    Vector3 p = d->Transform().Position();
    EXPECT_NEAR(p.x, 3, 1e-4);
    // 0.8 (finger) + 0.2 (offset at the press) + 1 (finger offset) = 2.
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 0.5f, 1e-4);
    Up(0);
    EXPECT_FALSE(d->Dragging);
}

// The piece rides one unit above the finger, so a finger at (3, 0) brings it to the zone at (3,
// 1). Reading the mouse button inside the listener shows that the report comes during the drag and
// not from the release.
TEST_F(TouchAndDragTest, PieceDraggedOntoARelayIsReportedWhileTheFingerIsDown) {
    Dragger* d = nullptr;
    TriggerEmitter* zone = nullptr;
    Build([&](engine::Scene& s) {
        engine::GameObject* piece = Object(s, "Sun", {-3, 0, 0});
        piece->SetTag("Player");
        d = piece->AddComponent<Dragger>();
        zone = s.CreateObject("Flower")->AddComponent<TriggerEmitter>();  // box and body of its own
        zone->Transform().SetPosition({3, 1, 0});
    });
    std::string entered;
    bool fingerDown = false;
    zone->OnTriggerEnter2d.Add([&](engine::Collider2D& other) {
        entered = other.GameObject().Tag();
        fingerDown = engine::Input::GetMouseButton(0);
    });
    engine::InputInjector::FingerDown(0, ScreenOf({-3, 0}));
    engine::Loop::Step();
    Vector2 finger{-3, 0};
    // Six units at 0.2 a frame take 30 frames; the cap of 120 makes a contact that is never
    // reported fail the checks below instead of hanging the test.
    for (int i = 0; i < 120 && entered.empty(); ++i) {
        finger = Vector2::MoveTowards(finger, {3, 0}, 0.2f);  // the finger lands one unit below
        engine::InputInjector::FingerMove(0, ScreenOf(finger));
        engine::Loop::Step();
    }
    Up(0);
    EXPECT_EQ(entered, "Player");
    EXPECT_TRUE(fingerDown);
    EXPECT_FALSE(d->Dragging);
}

struct AxisCase {
    const char* name;
    Dragger::DragType type;
    Vector3 expected;  // after the finger went from (0, 0) to (1, 2)
};

// The axis choice doesn't switch the finger offset off: horizontal expects y = 0 + 1 = 1 although
// the finger's own rise of 2 is ignored, and vertical expects y = 2 + 1 = 3 with x left at 0.
TEST_F(TouchAndDragTest, DraggerFollowsOnlyItsAxes) {
    const AxisCase cases[] = {
        {"both", Dragger::DragType::Both, {1, 3, 0}},
        {"horizontal", Dragger::DragType::Horizontal, {1, 1, 0}},
        {"vertical", Dragger::DragType::Vertical, {0, 3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dragger* d = nullptr;
        Build([&](engine::Scene& s) { d = Object(s, "Piece", {0, 0, 0})->AddComponent<Dragger>(); });
        d->dragType = c.type;
        Down(0, {0, 0});
        Move(0, {1, 2});
        for (int i = 0; i < 20; ++i) engine::Loop::Step();
        Vector3 p = d->Transform().Position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4);
        Up(0);
    }
}

// The 2 x 2 area around the origin gives limits of -1 and 1, so a finger at (3, -4) leaves the
// piece at (1, -1). The limits hold the piece's centre: its own 0.2 box isn't subtracted, or x
// would end at 0.9. The constraint is set inside the builder because a change made after `Build`
// would come too late for the bounds.
TEST_F(TouchAndDragTest, DraggerIsHeldInsideTheBoundsTakenWhenItWoke) {
    Dragger* d = nullptr;
    engine::GameObject* area = nullptr;
    Build([&](engine::Scene& s) {
        area = Object(s, "Area", {0, 0, 0}, {2, 2});
        engine::GameObject* piece = Object(s, "Piece", {0, 0, 0}, {0.2f, 0.2f});
        d = piece->AddComponent<Dragger>();
        d->ConstrainPosition = true;
        d->ConstrainCollider = area->GetComponent<engine::Collider2D>();
        d->UseFingerOffset = false;
    });
    area->Transform().SetPosition({5, 5, 0});  // not seen: the bounds were taken at creation
    Down(0, {0, 0});
    Move(0, {3, -4});
    for (int i = 0; i < 20; ++i) engine::Loop::Step();
    EXPECT_NEAR(d->Transform().Position().x, 1, 1e-4);
    EXPECT_NEAR(d->Transform().Position().y, -1, 1e-4);
    Up(0);
}

// The log pins the order inside the dragger. At the press the flag is already set but the pick-up
// sound hasn't been played when the listener runs; at the release the flag is cleared and the
// glide home is under way before the listener is called.
TEST_F(TouchAndDragTest, DraggerEventsAroundTheFlagAndTheSounds) {
    Dragger* d = nullptr;
    Build([&](engine::Scene& s) { d = Object(s, "Piece", {0, 0, 0})->AddComponent<Dragger>(); });
    d->AutoResetPosOnRelease = true;
    Log heard;
    d->DragStartedEvent.Add([&] {
        heard.push_back("started dragging=" + std::to_string(d->Dragging) + " pickups=" + std::to_string(Played("pick up")));
    });
    d->DragEndedEvent.Add([&] {
        heard.push_back("ended dragging=" + std::to_string(d->Dragging) +
                        " gliding=" + std::to_string(engine::IsTweening(d->Transform())));
    });
    Down(0, {0, 0});
    Up(0);
    EXPECT_EQ(heard, (Log{"started dragging=1 pickups=0", "ended dragging=0 gliding=1"}));
    EXPECT_EQ(Played("pick up"), 1);
    EXPECT_EQ(Played("slide"), 1);
}

// ---- Dragger: gliding home ------------------------------------------------------------------

TEST_F(TouchAndDragTest, GlideHomeTravelsInFrontAndEndsExactlyOnStartPos) {
    // The two spaces differ because the parent stands at x = 10: the piece at local (1, 2) is at
    // world (11, 2), and `StartPos` is expected in the chosen space.
    for (Dragger::Space space : {Dragger::Space::World, Dragger::Space::Local}) {
        SCOPED_TRACE(space == Dragger::Space::World ? "world" : "local");
        Dragger* d = nullptr;
        Build([&](engine::Scene& s) {
            engine::GameObject* parent = Object(s, "Board", {10, 0, 0}, {0, 0});
            engine::GameObject* piece = Object(s, "Piece", {1, 2, 0.5f});
            piece->Transform().SetParent(&parent->Transform(), false);
            d = piece->AddComponent<Dragger>();
            d->AutoResetSpace = space;
            d->AutoResetPosOnRelease = true;
        });
        Vector3 start = space == Dragger::Space::World ? Vector3{11, 2, 0.5f} : Vector3{1, 2, 0.5f};
        EXPECT_EQ(d->StartPos, start);
        Down(0, {11, 2});
        Move(0, {13, 2});
        for (int i = 0; i < 10; ++i) engine::Loop::Step();
        Up(0);
        // This wait ends inside the one-second glide; with the 0.6 s below it comes to 1.1 s, past
        // its end.
        engine::Loop::RunFor(0.5);
        auto now = [&] { return space == Dragger::Space::World ? d->Transform().Position() : d->Transform().LocalPosition(); };
        EXPECT_LT(now().z, 0);  // heading for depth -9
        EXPECT_GT(now().x, start.x);
        engine::Loop::RunFor(0.6);
        EXPECT_EQ(now(), start);
    }
}

TEST_F(TouchAndDragTest, ResetPositionRestartsAndAPickUpDoesNotStopTheGlide) {
    Dragger* d = nullptr;
    Build([&](engine::Scene& s) { d = Object(s, "Piece", {0, 0, 1})->AddComponent<Dragger>(); });
    d->Transform().SetPosition({4, 0, 1});
    d->ResetPosition();
    engine::Loop::RunFor(0.5);
    float halfway = d->Transform().Position().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 4);
    d->ResetPosition();  // a fresh second from where it is
    engine::Loop::RunFor(0.9);
    // The piece is still short of home 1.4 s after the first call, while the first glide alone
    // would have arrived at 1.0 s. The sound count of 2 shows that a restart plays the slide
    // again.
    EXPECT_GT(d->Transform().Position().x, 0);
    EXPECT_EQ(Played("slide"), 2);
    // Picked up during the glide: the glide goes on and still lands on StartPos.
    Vector3 at = d->Transform().Position();
    Down(0, {at.x, at.y});
    Move(0, {3, 3});
    while (engine::IsTweening(d->Transform())) engine::Loop::Step();
    // Drag and glide both act on the position here, and the glide's value is the one that remains
    // in the frame, so the piece can sit exactly on `StartPos` with the finger at (3, 3).
    EXPECT_TRUE(d->Dragging);
    EXPECT_EQ(d->Transform().Position(), d->StartPos);  // in the frame the glide completes
    engine::Loop::Step();
    EXPECT_NE(d->Transform().Position(), d->StartPos);  // then the drag goes on
    Up(0);
}

// The press under the panel starts nothing, but the release still brings the end event and the
// slide sound. Listeners that pair the two events have to allow for an end without a start.
TEST_F(TouchAndDragTest, RefusedPressOverTheInterfaceStillEndsWithAGlideHome) {
    Dragger* d = nullptr;
    Build([&](engine::Scene& s) {
        d = Object(s, "Piece", {0, 0, 0})->AddComponent<Dragger>();
        UiBlocker(s, ScreenOf({0, 0}), {200, 200});
    });
    d->AutoResetPosOnRelease = true;
    int started = 0, ended = 0;
    d->DragStartedEvent.Add([&] { ++started; });
    d->DragEndedEvent.Add([&] { ++ended; });
    Down(0, {0, 0});
    EXPECT_FALSE(d->Dragging);
    Up(0);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Played("pick up"), 0);
    EXPECT_EQ(Played("slide"), 1);
}

// ---- Dragger: switched off ------------------------------------------------------------------

struct BlockCase {
    const char* name;
    bool blockByEnabled;  // switch the component off, else clear Interactable
    // After the release the flag is clear if the component was switched off, but still set if
    // `Interactable` was cleared, and then no end event comes either.
    bool draggingAfterRelease;
    int endedEvents;
};

TEST_F(TouchAndDragTest, BlockedDraggerStopsTheDragUnderWay) {
    const BlockCase cases[] = {
        {"switched off", true, false, 1},
        {"not interactable", false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dragger* d = nullptr;
        Build([&](engine::Scene& s) { d = Object(s, "Piece", {0, 0, 0})->AddComponent<Dragger>(); });
        d->AutoResetPosOnRelease = true;
        int ended = 0;
        d->DragEndedEvent.Add([&] { ++ended; });
        Down(0, {0, 0});
        Move(0, {1, 0});
        // Taken after one move, so the piece has already left its start and a glide home would
        // show as a change of position.
        Vector3 placed = d->Transform().Position();
        if (c.blockByEnabled) d->SetEnabled(false);
        else d->Interactable = false;
        Move(0, {3, 0});
        engine::Loop::RunFrames(5);
        EXPECT_EQ(d->Transform().Position(), placed);  // the hold no longer moves it
        Up(0);
        EXPECT_EQ(d->Dragging, c.draggingAfterRelease);
        EXPECT_EQ(ended, c.endedEvents);
        EXPECT_EQ(Played("slide"), 0);  // never glides home
        engine::Loop::RunFor(1.2);
        EXPECT_EQ(d->Transform().Position(), placed);
    }
}

TEST_F(TouchAndDragTest, SwitchedOffDraggerRefusesThePress) {
    Dragger* d = nullptr;
    Build([&](engine::Scene& s) { d = Object(s, "Piece", {0, 0, 0})->AddComponent<Dragger>(); });
    d->SetEnabled(false);
    int started = 0;
    d->DragStartedEvent.Add([&] { ++started; });
    Down(0, {0, 0});
    Move(0, {2, 0});
    engine::Loop::RunFrames(5);
    EXPECT_FALSE(d->Dragging);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(Played("pick up"), 0);
    EXPECT_EQ(d->Transform().Position(), (Vector3{0, 0, 0}));
    Up(0);
}

// ---- ChangeOrderInLayerWhenDragging -----------------------------------------------------------

class SortingTest : public ToolkitTest {
protected:
    // The maximum order and layer are private, so they are set by name. `SetField` casts the
    // field's pointer to the type of the value it is given, so that type has to match exactly: a
    // `std::string` and not a literal for `_maxLayerName`.
    void BuildPiece(float resetDur) {
        Build([&](engine::Scene& s) {
            piece = Object(s, "Piece", {0, 0, 0});
            renderer = piece->AddComponent<engine::SpriteRenderer>();
            renderer->SetSortingOrder(3);
            renderer->SetSortingLayerName("Back1");
            dragger = piece->AddComponent<Dragger>();
            dragger->AutoResetDur = resetDur;
            auto* order = piece->AddComponent<ChangeOrderInLayerWhenDragging>();
            SetField(*order, "_maxOrder", 100);
            SetField(*order, "_maxLayerName", std::string("Front2"));
        });
        // Order 3 and layer Back1 are recorded and the drag events subscribed to in this step; a
        // drag before it would go unnoticed.
        engine::Loop::Step();  // Start
    }
    void Tap() {
        Down(0, {0, 0});
        Up(0);
    }
    engine::GameObject* piece = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    Dragger* dragger = nullptr;
};

TEST_F(SortingTest, DraggedSpriteDrawsOnTopUntilTheResetTimeHasPassed) {
    BuildPiece(0.5f);
    Down(0, {0, 0});
    EXPECT_EQ(renderer->SortingOrder(), 100);
    EXPECT_EQ(renderer->SortingLayerName(), "Front2");
    Up(0);
    engine::Loop::RunFor(0.45);
    EXPECT_EQ(renderer->SortingOrder(), 100);
    engine::Loop::RunFor(0.1);
    EXPECT_EQ(renderer->SortingOrder(), 3);
    EXPECT_EQ(renderer->SortingLayerName(), "Back1");
}

// The first release sets a restore for 0.5 s later. The second drag begins at about 0.2 s and
// doesn't cancel it, so at about 0.6 s the order is 3 with the finger still down. The second
// restore writes 3 again, not 100, because the values were recorded at start.
TEST_F(SortingTest, EarlierRestoreLandsDuringTheNextDragAndFollowsRealTime) {
    BuildPiece(0.5f);
    engine::Time::timeScale = 0;  // the restore counts real time
    Tap();
    engine::Loop::RunFor(0.2);
    Down(0, {0, 0});  // second drag before the first restore
    engine::Loop::RunFor(0.4);
    EXPECT_TRUE(dragger->Dragging);
    EXPECT_EQ(renderer->SortingOrder(), 3);
    Up(0);
    engine::Loop::RunFor(0.6);  // the second restore
    EXPECT_EQ(renderer->SortingOrder(), 3);
    engine::Time::timeScale = 1;
}

// Nothing is left to compare once the piece is destroyed, so reaching the end without a crash is
// the result.
TEST_F(SortingTest, RestoreAfterThePieceIsGoneDoesNothing) {
    BuildPiece(0.3f);
    Tap();
    engine::Destroy(piece);
    engine::Loop::RunFor(0.5);  // the restore wakes to a destroyed renderer
    SUCCEED();
}

}  // namespace
