/*
 * Checks point queries, collider shapes and pointer notifications against small sets of boxes and
 * circles, then collider, body and camera settings read from content text. The query tests read
 * their answers straight after a change, with no frame in between, whereas the pointer tests
 * inject finger events in screen coordinates and run frames before reading what the Recorder on a
 * box heard. Taking that log also empties it, so successive checks within one test cover separate
 * stretches of time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ContentValue.h"
#include "engine/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/PhysicsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Vector2;
using physicstest::Heard;
using H = std::vector<std::string>;

class PhysicsQueryTest : public testsupport::EngineTest {};

// Keeps the order of the input, so a comparison checks the sorting of the hits as well as their
// number.
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->Name());
    return out;
}

TEST_F(PhysicsQueryTest, PointQueryPicksLowestZThenTheLaterCreated) {
    GameObject *back = nullptr, *front = nullptr, *near = nullptr;
    LoadScene("Stack", [&](engine::Scene& s) {
        back = physicstest::Box(s, "Back", {0, 0, 0}, {4, 4}, true, false);
        front = physicstest::Box(s, "Front", {0, 0, 0}, {2, 2}, true, false);
        near = physicstest::Box(s, "Near", {0.5f, 0, -1}, {1, 1}, true, false);
    });
    // All three boxes cover this point. Near wins with z -1; Front and Back tie at z 0, and Front
    // comes first because it was created later.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 0})), (H{"Near", "Front", "Back"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0})->Name(), "Near");
    // Near spans x 0 to 1 and Front x -1 to 1, so -0.5 misses Near. The next point, at 1.5, lies
    // outside Front too and leaves only Back.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 0})->Name(), "Front");
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f})->Name(), "Back");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
    // Out of the simulation: disabled, inactive, body not simulated; and other layers.
    near->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0})->Name(), "Front");
    front->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0})->Name(), "Back");
    // Back had no body until now. A body that is not simulated takes its object's collider out of
    // queries, even though the collider itself stays enabled.
    back->AddComponent<engine::Rigidbody2D>()->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), nullptr);
    back->GetComponent<engine::Rigidbody2D>()->SetSimulated(true);
    back->SetLayer(5);
    // The mask holds one bit per layer, so 1 << 0 admits layer 0 alone and misses Back on layer 5,
    // while 1 << 5 finds it.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}, 1 << 0), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}, 1 << 5)->Name(), "Back");
}

TEST_F(PhysicsQueryTest, ShapesFollowOffsetRotationScaleAndParents) {
    engine::BoxCollider2D* box = nullptr;
    engine::CircleCollider2D* circle = nullptr;
    GameObject* parent = nullptr;
    LoadScene("Shapes", [&](engine::Scene& s) {
        parent = s.CreateObject("Parent");
        parent->Transform().SetLocalPosition({10, 0, 0});
        parent->Transform().SetLocalScale({2, 2, 0});  // z scale 0 is harmless
        auto* o = s.CreateObject("Bar");
        // With false the bar keeps its local values, so it lands on the parent's origin and takes
        // on the parent's scale of 2. Its offset (1, 0) turns to (0, 1), doubles to (0, 2) and
        // puts the box centre at (10, 2).
        o->Transform().SetParent(&parent->Transform(), false);
        o->Transform().SetLocalEulerAngles({0, 0, 90});
        box = o->AddComponent<engine::BoxCollider2D>();
        box->SetSize({4, 1});
        box->SetOffset({1, 0});
        auto* c = s.CreateObject("Ball");
        c->Transform().SetLocalScale({1, 3, 1});
        circle = c->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(0.5f);
    });
    // The bar, 8 x 2 after scaling, stands upright from (10, 2 - 8/2) to (10, 2 + 8/2).
    EXPECT_TRUE(box->OverlapPoint({10, 5.9f}));
    // Close to the lower right corner: the bar covers x 9 to 11 and y -2 to 6.
    EXPECT_TRUE(box->OverlapPoint({10.9f, -1.9f}));
    EXPECT_FALSE(box->OverlapPoint({13, 2}));
    engine::Bounds b = box->Bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-4);
    EXPECT_NEAR(b.center.y, 2, 1e-4);
    // Bounds are aligned to the world axes, so the quarter turn swaps the sides: the local width
    // of 4 becomes the height of 8.
    EXPECT_NEAR(b.Size().x, 2, 1e-4);
    EXPECT_NEAR(b.Size().y, 8, 1e-4);
    // A circle scales with the larger scale.
    EXPECT_TRUE(circle->OverlapPoint({1.45f, 0}));
    // The radius is 0.5 * 3 = 1.5. This point is about 1.56 from the centre, so it would pass in a
    // square of that half width but not in a circle.
    EXPECT_FALSE(circle->OverlapPoint({1.1f, 1.1f}));
    // Moving the parent moves the shape.
    parent->Transform().SetLocalPosition({0, 0, 0});
    // No frame has run since the move, so the shape has to follow the transform at once.
    EXPECT_TRUE(box->OverlapPoint({0, 5.9f}));
    EXPECT_FALSE(box->OverlapPoint({10, 5.9f}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5.9f}), box);
}

class PointerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Pointer", [&](engine::Scene& s) {
            under = physicstest::Box(s, "Under", {0, 0, 0}, {4, 4}, true, false);
            // Over spans x 0 to 2 and lies in front of Under, which spans x -2 to 2. A press at x
            // 1 is on both, one at x -1.5 on Under alone.
            over = physicstest::Box(s, "Over", {1, 0, -1}, {2, 2}, true, false);
        });
    }
    // Turns a point on the z 0 plane into the screen coordinates the injector takes. A main camera
    // must exist when it is called.
    static Vector2 Screen(Vector2 world) {
        engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    GameObject* under = nullptr;
    GameObject* over = nullptr;
};

TEST_F(PointerTest, PressDragAndReleaseGoToTheTopmostColliderOnly) {
    engine::InputInjector::FingerDown(0, Screen({1, 0}));
    Frames(1);
    EXPECT_EQ(Heard(over).Take(), (H{"down"}));
    engine::InputInjector::FingerMove(0, Screen({-1.5f, 0}));  // off Over, still on Under
    Frames(2);
    // The press decides who hears the drag, not the present finger position. The drags of both
    // frames fold into one entry in Take.
    EXPECT_EQ(Heard(over).Take(), (H{"drag"}));
    engine::InputInjector::FingerMove(0, Screen({1.2f, 0.2f}));
    engine::InputInjector::FingerUp(0);
    Frames(3);
    // The finger is back on Over at release, so the button notification is sent, and it comes
    // before up.
    EXPECT_EQ(Heard(over).Take(), (H{"drag", "button", "up"}));
    EXPECT_TRUE(Heard(under).Take().empty());
}

TEST_F(PointerTest, ReleaseAwayFromThePressedObjectIsNotAButtonPress) {
    engine::InputInjector::FingerDown(0, Screen({-1.5f, 0}));
    Frames(1);
    engine::InputInjector::FingerMove(0, Screen({1, 0}));  // now over Over
    Frames(1);
    engine::InputInjector::FingerUp(0);
    Frames(1);
    // Under still hears up because it took the press, but gets no button since the finger was over
    // another object.
    EXPECT_EQ(Heard(under).Take(), (H{"down", "drag", "up"}));
    EXPECT_TRUE(Heard(over).Take().empty());
}

TEST_F(PointerTest, DisabledComponentsHearAndAPressOnNothingIsSilent) {
    Heard(over).SetEnabled(false);
    engine::InputInjector::FingerDown(0, Screen({1, 0}));
    engine::InputInjector::FingerUp(0);
    Frames(2);
    // Both finger events are injected before any frame runs, yet both must be delivered, with no
    // drag expected between them.
    EXPECT_EQ(Heard(over).Take(), (H{"down", "button", "up"}));
    engine::InputInjector::FingerDown(0, Screen({-4.5f, 4.5f}));
    engine::InputInjector::FingerUp(0);
    Frames(2);
    EXPECT_TRUE(Heard(over).Take().empty());
    EXPECT_TRUE(Heard(under).Take().empty());
}

TEST_F(PointerTest, APressedObjectDeactivatedMidDragHearsNoMore) {
    engine::InputInjector::FingerDown(0, Screen({1, 0}));
    Frames(2);
    over->SetActive(false);
    // Drops what was heard before the deactivation, so the check below covers the release alone.
    Heard(over).Take();
    engine::InputInjector::FingerUp(0);
    Frames(2);
    EXPECT_TRUE(Heard(over).Take().empty());
    EXPECT_TRUE(Heard(under).Take().empty());
}

TEST(PhysicsContentTest, CollidersBodiesAndCamerasAreDeclaredInSceneFiles) {
    // No fixture supplies a runtime here. Being declared first, it is destroyed last, after the
    // document and the tree.
    engine::Runtime runtime;
    auto doc = engine::ParseContentText(R"(
objects:
  - name: Piece
    components:
      - type: BoxCollider2D
        isTrigger: true
        offset: [0, 0.5]
        size: [2, 3]
      - type: Rigidbody2D
        bodyType: Kinematic
        simulated: false
        gravityScale: 0
  - name: Ball
    components:
      - type: CircleCollider2D
        radius: 1.5
  - name: Main Camera
    components:
      - type: Camera
        orthographicSize: 7.5
)",
                                          "inline.yaml");
    auto tree = engine::BuildTree(doc, "inline.yaml");
    // Has to stop the test on failure, because the lines below index the roots, which follow the
    // order of the objects in the text.
    ASSERT_EQ(tree.roots.size(), 3u);
    auto* box = tree.roots[0]->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Offset(), (Vector2{0, 0.5f}));
    EXPECT_EQ(box->Size(), (Vector2{2, 3}));
    auto* body = tree.roots[0]->GetComponent<engine::Rigidbody2D>();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->Simulated());
    EXPECT_EQ(body->GravityScale(), 0);
    EXPECT_EQ(tree.roots[1]->GetComponent<engine::CircleCollider2D>()->Radius(), 1.5f);
    EXPECT_EQ(tree.roots[2]->GetComponent<engine::Camera>()->OrthographicSize(), 7.5f);
}

}  // namespace
