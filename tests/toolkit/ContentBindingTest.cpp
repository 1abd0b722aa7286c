/*
 * Checks the contract between scene content and the toolkit's components: the type names content
 * may use, the colliders and bodies a component adds to its object, and the field names through
 * which content sets values. The set-up test adds components in code to three differently prepared
 * objects and compares the results. The binding test parses one YAML text, builds an object tree
 * from it and reads the fields back from the finished components. Renaming a component or one of
 * the bound fields breaks these tests, just as it would break content that uses the name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ContentValue.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/ChangeOrderInLayerWhenDragging.h"
#include "toolkit/Dragger.h"
#include "toolkit/Keyboard.h"
#include "toolkit/MultiTouchManager.h"
#include "toolkit/NumberKeyboard.h"
#include "toolkit/PinchableItem.h"
#include "toolkit/Pincher.h"
#include "toolkit/Rotater.h"
#include "toolkit/Scaler.h"
#include "toolkit/ShakeDetector.h"
#include "toolkit/Stretcher.h"
#include "toolkit/Swiper.h"
#include "toolkit/SwiperMultiTouch.h"
#include "toolkit/Toucher.h"
#include "toolkit/ToucherMultiTouch.h"
#include "toolkit/TriggerEmitter.h"

namespace {

using namespace toolkittest;

class ContentBindingTest : public ToolkitTest {};

TEST_F(ContentBindingTest, EveryComponentIsRegisteredByName) {
    // Content refers to components by these strings, so a component that is compiled but not
    // registered could not be created from a scene file.
    for (const char* name : {"Toucher", "Dragger", "ChangeOrderInLayerWhenDragging", "TriggerEmitter", "ShakeDetector",
                             "Swiper", "SwiperMultiTouch", "ToucherMultiTouch", "Rotater", "MultiTouchManager",
                             "Pincher", "PinchableItem", "Scaler", "Stretcher", "Keyboard", "NumberKeyboard"})
        EXPECT_TRUE(engine::ComponentRegistry::Has(name)) << name;
}

// One row of the set-up test. The function hides the component's type, so a single loop can run
// the same checks over different components.
struct SetUpCase {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    bool body;  // also gets a kinematic body
};

TEST_F(ContentBindingTest, ComponentsGiveTheirObjectATriggerBoxAndWhereNeededABody) {
    const SetUpCase cases[] = {
        {"Toucher", [](engine::GameObject& o) { o.AddComponent<Toucher>(); }, false},
        {"Dragger", [](engine::GameObject& o) { o.AddComponent<Dragger>(); }, true},
        {"TriggerEmitter", [](engine::GameObject& o) { o.AddComponent<TriggerEmitter>(); }, true},
        {"Swiper", [](engine::GameObject& o) { o.AddComponent<Swiper>(); }, true},
        {"SwiperMultiTouch", [](engine::GameObject& o) { o.AddComponent<SwiperMultiTouch>(); }, true},
        {"ToucherMultiTouch", [](engine::GameObject& o) { o.AddComponent<ToucherMultiTouch>(); }, false},
        {"Rotater", [](engine::GameObject& o) { o.AddComponent<Rotater>(); }, false},
        {"Pincher", [](engine::GameObject& o) { o.AddComponent<Pincher>(); }, false},
        {"Scaler", [](engine::GameObject& o) { o.AddComponent<Scaler>(); }, false},
        {"Stretcher", [](engine::GameObject& o) { o.AddComponent<Stretcher>(); }, false},
    };
    // Each component goes on three objects: one with nothing else, one with a sprite, and one that
    // already has a collider and a body of its own.
    for (const auto& c : cases) {
        // Adds the component's name to a failure message, since the checks below are the same
        // lines for each row.
        SCOPED_TRACE(c.name);
        engine::GameObject *bare = nullptr, *sprite = nullptr, *own = nullptr;
        Build([&](engine::Scene& s) {
            bare = s.CreateObject("Bare");
            c.add(*bare);
            sprite = s.CreateObject("Sprite");
            // The sprite is in place before the component is added, so that its size of 2 by 1 is
            // there for the box to be fitted to.
            auto* sr = sprite->AddComponent<engine::SpriteRenderer>();
            sr->SetSprite(engine::Sprite::Create("leaf", {2, 1}));
            c.add(*sprite);
            own = s.CreateObject("Own");
            // A circle and a dynamic body differ from what a component would add itself, a box and
            // a kinematic body, so a replacement or a change would be noticed.
            own->AddComponent<engine::CircleCollider2D>();
            own->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
            c.add(*own);
        });
        auto* box = bare->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsTrigger());
        // Without a sprite there is nothing to fit, and the box keeps a size of 1 by 1.
        EXPECT_EQ(box->Size(), (Vector2{1, 1}));
        EXPECT_EQ(sprite->GetComponent<engine::BoxCollider2D>()->Size(), (Vector2{2, 1}));  // fitted
        auto* body = bare->GetComponent<engine::Rigidbody2D>();
        // Checks both directions: a missing body fails where one is needed, and an unneeded one
        // fails as well.
        EXPECT_EQ(body != nullptr, c.body);
        if (body) {
            EXPECT_TRUE(body->IsKinematic());
        }
        // What the object has is kept.
        EXPECT_EQ(own->GetComponent<engine::BoxCollider2D>(), nullptr);
        // Even the components that need a body must accept the existing one. It stays single and
        // is not turned kinematic.
        EXPECT_EQ(own->GetComponents<engine::Rigidbody2D>().size(), 1u);
        EXPECT_FALSE(own->GetComponent<engine::Rigidbody2D>()->IsKinematic());
    }
}

TEST_F(ContentBindingTest, SceneContentBindsFieldsByTheirNames) {
    // The text starts at the left margin because indentation carries meaning in YAML and a raw
    // string keeps its spaces. Names with a leading slash refer to other objects in the same text,
    // and several fields may point to one object, as with /Key.
    engine::ContentValue doc = engine::ParseContentText(R"(
objects:
  - name: Area
    components:
      - type: BoxCollider2D
        size: [4, 4]
  - name: Piece
    components:
      - type: Dragger
        Interactable: false
        dragType: Horizontal
        ConstrainPosition: true
        ConstrainCollider: /Area
        AutoResetPosOnRelease: true
        AutoResetSpace: Local
        AutoResetDur: 0.5
        MoveFrontOnDrag: true
        MoveFrontZ: -5
        UseFingerOffset: false
        PlayPickUpSound: false
        PlayResetSlideSound: false
      - type: SpriteRenderer
      - type: ChangeOrderInLayerWhenDragging
        _maxOrder: 100
        _maxLayerName: Front1
  - name: Pad
    components:
      - type: Swiper
        dragSize: 0.5
        swipeOptions:
          - { angleMin: -135, angleMax: -45, dragSize: 1 }
          - { angleMin: 45 }
        onSwiped: [{target: /Board, method: ClearText}]
  - name: Knob
    components:
      - type: Rotater
        ClampAngle: true
        AngleMin: -90
        AngleMax: 90
        Forward: false
  - name: Balloon
    components:
      - type: Pincher
        scaleMin: 0.2
        scaleMax: 3
      - type: ShakeDetector
        lowPassKernelWidthInSeconds: 0.5
        shakeDetectionThreshold: 3
  - name: Bar
    components:
      - type: SpriteRenderer
      - type: Scaler
        Sr: /Bar
        Type: Vertical
        MaxSize: [3, 4]
        MinSize: [1, 1]
        AttachedTransform: /Area
      - type: Stretcher
        _sr: /Bar
        Type: Vertical
        MaxSize: [0, 2]
  - name: Display
    components:
      - type: TextLabel
  - name: Key
    components:
      - type: Toucher
        isOverUI: true
  - name: Board
    components:
      - type: Keyboard
        _keyboardReset: /Key
        _keyboardSubmit: /Key
        _keyboardLetters: [/Key, /Key]
        _submitText: /Display
      - type: NumberKeyboard
        _keyboardLetters: [/Key]
        _submitText: /Display
)",
                                                         "toolkit.yaml");
    engine::LoadedTree tree = engine::BuildTree(doc, "toolkit.yaml");
    // Looks among the root objects only, which is enough because the text above nests none. It
    // throws on an unknown name, as an ASSERT needs a function that returns void and this one
    // returns a reference.
    auto find = [&](const std::string& name) -> engine::GameObject& {
        for (auto* root : tree.roots)
            if (root->Name() == name) return *root;
        throw std::runtime_error("no " + name);
    };
    auto* d = find("Piece").GetComponent<Dragger>();
    EXPECT_FALSE(d->Interactable);
    EXPECT_EQ(d->dragType, Dragger::DragType::Horizontal);
    // The content names just the object /Area. The field receives that object's component of the
    // type the field is declared with, here its collider.
    EXPECT_EQ(d->ConstrainCollider.Get(), find("Area").GetComponent<engine::Collider2D>());
    EXPECT_EQ(d->AutoResetSpace, Dragger::Space::Local);
    // An exact comparison works because 0.5 has an exact binary form, so no rounding can come
    // between the text and the float.
    EXPECT_EQ(d->AutoResetDur, 0.5f);
    EXPECT_EQ(d->MoveFrontZ, -5);
    // Joined with "or", so a single flag left at true fails the check. The line below joins with
    // "and" for flags that must be true.
    EXPECT_FALSE(d->UseFingerOffset || d->PlayPickUpSound || d->PlayResetSlideSound);
    EXPECT_TRUE(d->ConstrainPosition && d->AutoResetPosOnRelease && d->MoveFrontOnDrag);
    auto* swiper = find("Pad").GetComponent<Swiper>();
    EXPECT_EQ(swiper->dragSize, 0.5f);
    // An ASSERT, because the lines below index into the list and would read past its end if an
    // entry were missing.
    ASSERT_EQ(swiper->swipeOptions.size(), 2u);
    EXPECT_EQ(swiper->swipeOptions[0].angleMin, -135);
    EXPECT_EQ(swiper->swipeOptions[0].dragSize, 1);
    EXPECT_EQ(swiper->swipeOptions[1].angleMax, 180);  // defaults where the content says nothing
    // The second option gives only angleMin, so its dragSize is the option's own default of 0.07
    // and is not taken from the swiper's 0.5. The f suffix matters: 0.07 as a double differs from
    // the float value.
    EXPECT_EQ(swiper->swipeOptions[1].dragSize, 0.07f);
    // Covers the binding of the event's list: one entry in the content gives one call. The call
    // itself is not made here.
    EXPECT_EQ(swiper->onSwiped.calls.size(), 1u);
    auto* r = find("Knob").GetComponent<Rotater>();
    EXPECT_TRUE(r->ClampAngle);
    EXPECT_EQ(r->AngleMin, -90);
    EXPECT_FALSE(r->Forward);
    EXPECT_EQ(find("Balloon").GetComponent<Pincher>()->scaleMax, 3);
    EXPECT_EQ(find("Balloon").GetComponent<ShakeDetector>()->lowPassKernelWidthInSeconds, 0.5f);
    auto* scaler = find("Bar").GetComponent<Scaler>();
    // Bar refers to itself by path, so a reference to the object being built must resolve too.
    EXPECT_EQ(scaler->Sr.Get(), find("Bar").GetComponent<engine::SpriteRenderer>());
    EXPECT_EQ(scaler->Type, Scaler::ScaleType::Vertical);
    // The same path form as for the collider, but the field holds a transform, so /Area yields its
    // transform this time.
    EXPECT_EQ(scaler->AttachedTransform.Get(), &find("Area").Transform());
    EXPECT_EQ(find("Bar").GetComponent<Stretcher>()->MaxSize, (Vector2{0, 2}));
    EXPECT_TRUE(find("Key").GetComponent<Toucher>()->isOverUI);
    // These fields are looked up by name and not read directly. The check shows that the names
    // exist for binding, while the values bound to them are not compared.
    for (const char* field : {"_keyboardReset", "_keyboardSubmit", "_keyboardLetters", "_submitText"})
        EXPECT_TRUE(engine::FindField(*find("Board").GetComponent<Keyboard>(), field)) << field;
    EXPECT_TRUE(engine::FindField(*find("Piece").GetComponent<ChangeOrderInLayerWhenDragging>(), "_maxOrder"));
}

}  // namespace
