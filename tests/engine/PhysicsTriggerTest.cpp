/*
 * Checks when contacts between colliders begin, continue and end, and what each side is told. Most
 * of the tests start from a zone without a body and a piece with one: Build loads that pair, lets
 * it settle and empties both logs. The test then changes something, runs fixed steps and compares
 * the logs, in which repeated stays are folded. Contacts are worked out during fixed steps, so a
 * change shows in the logs only after stepping, never right away.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/PhysicsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using physicstest::FixedSteps;
using physicstest::Heard;
using H = std::vector<std::string>;
using physicstest::Recorder;

// A relay that drops what it hears while it is switched off.
class Relay : public engine::Component {
    ZERBIN_COMPONENT(Relay)
public:
    std::vector<std::string> relayed;
    void OnTriggerStay2D(engine::Collider2D& o) override {
        // The engine calls this even on a disabled component, so the check has to be made here.
        if (Enabled()) relayed.push_back("stay " + o.Name());
    }
    void OnTriggerExit2D(engine::Collider2D& o) override {
        if (Enabled()) relayed.push_back("exit " + o.Name());
    }
};
// Keeps a copy of the last collision record, so that its fields can be checked after the callback
// has returned, and counts the enters to show that there was just one.
class Probe : public engine::Component {
    ZERBIN_COMPONENT(Probe)
public:
    engine::Collision2D last;
    int enters = 0;
    void OnCollisionEnter2D(engine::Collision2D& c) override {
        last = c;
        ++enters;
    }
};

class PhysicsTriggerTest : public testsupport::EngineTest {
protected:
    // A trigger zone at the origin and a piece with a kinematic body, created after it.
    void Build(bool pieceInside, bool pieceActive = true) {
        LoadScene("Triggers", [&](engine::Scene& s) {
            zone = physicstest::Box(s, "Zone", {0, 0, 0}, {2, 2}, true, false);
            // The zone spans x -1 to 1. At 0.5 the piece spans 0 to 1 and overlaps it; at 5 it
            // spans 4.5 to 5.5 and is well clear.
            piece = physicstest::Box(s, "Piece", {pieceInside ? 0.5f : 5.0f, 0, 0}, {1, 1}, true, true);
            piece->SetActive(pieceActive);
        });
        // Lets a contact that exists from the start be reported here. The Take calls then discard
        // it, so a test sees only what its own change causes.
        FixedSteps(2);
        Heard(zone).Take();
        Heard(piece).Take();
    }
    GameObject* zone = nullptr;
    GameObject* piece = nullptr;
};

// One row of the table: the starting state for Build, the change to make, and what each side
// should hear afterwards, with repeats folded.
struct TriggerCase {
    const char* name;
    bool pieceInside;
    bool pieceActive;
    std::function<void(GameObject& zone, GameObject& piece)> act;
    H zoneHears;
    H pieceHears;
    // Set when act destroys the piece. Its Recorder goes with it, so pieceHears must not be
    // compared.
    bool pieceGone = false;
};

TEST_F(PhysicsTriggerTest, ContactsBeginAndEndAsTheSidesChange) {
    // The inner lambda copies p because it is stored in the table and called after move has
    // returned.
    auto move = [](engine::Vector3 p) { return [p](GameObject&, GameObject& piece) { piece.Transform().SetPosition(p); }; };
    // The piece is 1 wide and the zone's edge is at 1. At 1.6 the piece starts at 1.1 and is
    // clear; at 1.5 it starts at exactly 1.0, and a shared edge counts as contact. The z of 3 in
    // one row shows that depth plays no part. A side that is deactivated hears nothing itself,
    // while one that loses only its collider or body still hears the exit.
    const TriggerCase cases[] = {
        {"activated while overlapping", true, false, [](GameObject&, GameObject& p) { p.SetActive(true); },
         {"enter Piece", "stay Piece"}, {"enter Zone", "stay Zone"}},
        {"moved in", false, true, move({0.8f, 0.8f, 3}), {"enter Piece", "stay Piece"}, {"enter Zone", "stay Zone"}},
        {"moved out", true, true, move({1.6f, 0, 0}), {"exit Piece"}, {"exit Zone"}},
        {"edges touching count", false, true, move({1.5f, 0, 0}), {"enter Piece", "stay Piece"},
         {"enter Zone", "stay Zone"}},
        {"piece collider disabled", true, true,
         [](GameObject&, GameObject& p) { p.GetComponent<engine::Collider2D>()->SetEnabled(false); }, {"exit Piece"},
         {"exit Zone"}},
        {"piece deactivated", true, true, [](GameObject&, GameObject& p) { p.SetActive(false); }, {"exit Piece"}, {}},
        {"zone deactivated", true, true, [](GameObject& z, GameObject&) { z.SetActive(false); }, {}, {"exit Zone"}},
        {"piece destroyed", true, true, [](GameObject&, GameObject& p) { engine::Destroy(p); }, {"exit Piece"}, {}, true},
        {"body destroyed", true, true,
         [](GameObject&, GameObject& p) { engine::Destroy(p.GetComponent<engine::Rigidbody2D>()); }, {"exit Piece"},
         {"exit Zone"}},
        {"body not simulated", true, true,
         [](GameObject&, GameObject& p) { p.GetComponent<engine::Rigidbody2D>()->SetSimulated(false); },
         {"exit Piece"}, {"exit Zone"}},
        {"static body makes no contacts", true, true,
         [](GameObject&, GameObject& p) {
             // The zone has no body, so once the piece is static neither side can move and the
             // contact ends.
             p.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
         },
         {"exit Piece"}, {"exit Zone"}},
        {"both solid: a collision instead", true, true,
         [](GameObject& z, GameObject& p) {
             // Both flags change before the next step, so the pair ends as a trigger contact and
             // begins again as a collision.
             z.GetComponent<engine::Collider2D>()->SetIsTrigger(false);
             p.GetComponent<engine::Collider2D>()->SetIsTrigger(false);
         },
         {"exit Piece", "collision enter Piece", "collision stay Piece"},
         {"exit Zone", "collision enter Zone", "collision stay Zone"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads the scene afresh, so that no change made by one row carries over to the next.
        Build(c.pieceInside, c.pieceActive);
        GameObject* z = zone;
        GameObject* p = piece;
        // Both recorders are fetched before act, because the piece may no longer exist afterwards.
        Recorder* zoneRec = &Heard(z);
        Recorder* pieceRec = &Heard(p);
        c.act(*z, *p);
        FixedSteps(3);
        EXPECT_EQ(zoneRec->Take(), c.zoneHears);
        if (!c.pieceGone) {
            EXPECT_EQ(pieceRec->Take(), c.pieceHears);
        }
    }
}

TEST_F(PhysicsTriggerTest, NoBodyOnEitherSideMeansNoContact) {
    LoadScene("NoBody", [&](engine::Scene& s) {
        zone = physicstest::Box(s, "Zone", {0, 0, 0}, {2, 2}, true, false);
        piece = physicstest::Box(s, "Piece", {0, 0, 0}, {1, 1}, true, false);
    });
    FixedSteps(3);
    EXPECT_TRUE(Heard(zone).Take().empty());
    // The pair is not merely silent: although the boxes overlap fully, no contact is recorded for
    // it.
    EXPECT_EQ(engine::Physics2D::ContactCount(), 0);
}

TEST_F(PhysicsTriggerTest, DisabledComponentsStillHearAndARelayChecksItself) {
    Build(true);
    auto* relay = zone->AddComponent<Relay>();
    auto& recorder = Heard(zone);
    recorder.SetEnabled(false);
    relay->SetEnabled(false);
    FixedSteps(2);
    EXPECT_EQ(recorder.Take(), (H{"stay Piece"}));  // the engine still calls a disabled component
    EXPECT_TRUE(relay->relayed.empty());
    relay->SetEnabled(true);
    FixedSteps(1);
    // The relay has heard one stay since it was enabled. Moving the piece away now adds the exit,
    // and nothing from its disabled time turns up later.
    piece->Transform().SetPosition({9, 0, 0});
    FixedSteps(1);
    EXPECT_EQ(relay->relayed, (H{"stay Piece", "exit Piece"}));
}

TEST_F(PhysicsTriggerTest, APieceTakenOnEntryGetsItsExitNextStep) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        Build(false);
        // Removes the piece while the engine is still reporting the enter. The zone must still get
        // its exit, with no stay in between and no contact left behind.
        Heard(zone).onTriggerEnter = [destroy](engine::Collider2D& other) {
            if (destroy) engine::Destroy(other.GameObject());
            else other.GameObject().SetActive(false);
        };
        piece->Transform().SetPosition({0, 0, 0});
        FixedSteps(3);
        EXPECT_EQ(Heard(zone).Take(), (H{"enter Piece", "exit Piece"}));
        EXPECT_EQ(engine::Physics2D::ContactCount(), 0);
    }
}

TEST_F(PhysicsTriggerTest, ContactsPauseWithGameTime) {
    Build(false);
    engine::Time::timeScale = 0;
    piece->Transform().SetPosition({0, 0, 0});
    Frames(10);
    EXPECT_TRUE(Heard(zone).Take().empty());
    engine::Time::timeScale = 1;
    FixedSteps(1);
    // A single step gives the enter alone; stay starts with the step after it.
    EXPECT_EQ(Heard(zone).Take(), (H{"enter Piece"}));
}

TEST_F(PhysicsTriggerTest, IsTouchingFollowsTheContacts) {
    Build(false);
    auto* z = zone->GetComponent<engine::Collider2D>();
    auto* p = piece->GetComponent<engine::Collider2D>();
    piece->Transform().SetPosition({0, 0, 0});
    // Overlaps compares the shapes as they are now, while IsTouching reports the contacts found by
    // the last fixed step.
    EXPECT_TRUE(z->Overlaps(*p));
    EXPECT_FALSE(z->IsTouching(*p));  // until the next step
    FixedSteps(1);
    EXPECT_TRUE(z->IsTouching(*p));
    EXPECT_TRUE(p->IsTouching(*z));
}

TEST_F(PhysicsTriggerTest, CollisionRecordNamesBothSides) {
    Probe* probe = nullptr;
    engine::Rigidbody2D* body = nullptr;
    LoadScene("Solid", [&](engine::Scene& s) {
        zone = physicstest::Box(s, "Wall", {0, 0, 0}, {2, 2}, false, false);
        probe = zone->AddComponent<Probe>();
        piece = physicstest::Box(s, "Ball", {4, 0, 0}, {1, 1}, false, true);
        body = piece->GetComponent<engine::Rigidbody2D>();
        // Fifty steps make a second, so the ball moves 1 unit a step. Its left edge starts at 3.5
        // and reaches 0.5 on the third step, past the wall's edge at 1, which is why five steps
        // are enough.
        body->SetVelocity({-50, 0});  // reaches the wall within a few steps
    });
    FixedSteps(5);
    ASSERT_EQ(probe->enters, 1);
    // The record is seen from the wall, which holds the probe: collider and rigidbody are the
    // ball's, the ones named other are the wall's own. The wall was built without a body, hence
    // the null below.
    EXPECT_EQ(probe->last.collider, piece->GetComponent<engine::Collider2D>());
    EXPECT_EQ(probe->last.otherCollider, zone->GetComponent<engine::Collider2D>());
    EXPECT_EQ(probe->last.rigidbody, body);
    EXPECT_EQ(probe->last.otherRigidbody, nullptr);
    EXPECT_EQ(probe->last.relativeVelocity, (engine::Vector2{-50, 0}));
    ASSERT_EQ(probe->last.contacts.size(), 1u);
}

TEST_F(PhysicsTriggerTest, KinematicBodiesMoveByVelocityAndDynamicOnesFall) {
    LoadScene("Bodies", [&](engine::Scene& s) {
        piece = physicstest::Box(s, "Kinematic", {0, 0, 0}, {1, 1}, true, true);
        piece->GetComponent<engine::Rigidbody2D>()->SetVelocity({1, 0});
        zone = physicstest::Box(s, "Dynamic", {0, 0, 0}, {1, 1}, true, true);
        // The first body keeps the type that Box leaves it with, which has to be kinematic for its
        // y to stay at 0. Both boxes are triggers, so starting in the same place does not push
        // them apart.
        zone->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
    });
    FixedSteps(50);  // one second
    EXPECT_NEAR(piece->Transform().Position().x, 1.0f, 1e-3);
    EXPECT_NEAR(piece->Transform().Position().y, 0.0f, 1e-6);
    EXPECT_LT(zone->Transform().Position().y, -4.0f);
}

}  // namespace
