// Fields declared once (ZERBIN_FIELD) and the scene short forms of the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ContentValue.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/SceneForms.h"
#include "engine/SceneLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Paths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Writes its Fields by hand, so that KitProbe can show a declared list continuing an ordinary one.
class KitBase : public engine::Component {
    ZERBIN_COMPONENT(KitBase)
public:
    int baseValue = 0;
    void Fields(engine::FieldVisitor& f) override { f("baseValue", baseValue); }
};

// The macro names KitBase as the source of the inherited fields: a visitor sees baseValue first,
// then the declared fields in the order they stand here. Moving a declaration therefore changes
// the visiting order that the first test checks.
class KitProbe : public KitBase {
    ZERBIN_COMPONENT(KitProbe)
    ZERBIN_DECLARED_FIELDS(KitBase)
public:
    // A declared reference must be bound by the scene; leaving it out is a load error.
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, target);
    // The 2 is the least number of elements. Each element must be bound too, so [/B, null] has
    // enough entries but still fails, at element [1].
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, spots, 2);
    // With no minimum given, the list may be left out, as the scenes here do.
    ZERBIN_FIELD(std::vector<std::string>, names);
    ZERBIN_FIELD(int, count);
    ZERBIN_FIELD(std::shared_ptr<engine::Sprite>, picture);
};
ZERBIN_REGISTER_COMPONENT(KitProbe)

struct NameList : engine::FieldVisitor {
    std::vector<std::string> names;
    // Keeps the name and ignores the value pointer and its operations, so listing the fields
    // leaves the component unchanged.
    void Visit(std::string_view name, void*, const engine::FieldOps&) override { names.emplace_back(name); }
};

class DeclaredFieldsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        savedContent = platform::ContentDirectory();
        platform::SetContentDirectory(dir.Path());
        // A sprite for the tests, written in both the one-file-per-sprite and the
        // one-file-per-group layout.
        std::filesystem::create_directories(dir.Path() + "/sprites/Kit");
        // Both files give the same size, so the expected 0.8 by 1.2 holds whichever layout is
        // read.
        std::ofstream(dir.File("sprites/Kit/bud.yaml")) << "size: [0.8, 1.2]\n";
        std::ofstream(dir.File("sprites/Kit.yaml")) << "bud:\n  size: [0.8, 1.2]\n";
        engine::ClearContentCache();
    }
    void TearDown() override {
        platform::SetContentDirectory(savedContent);
        engine::ClearContentCache();
        EngineTest::TearDown();
    }
    // Parses the text straight from memory. No scene file is written: the path serves as the name
    // shown in errors, and the scene name "Kit" seen by scene forms matches it.
    static engine::LoadedTree Build(const std::string& text) {
        return engine::BuildTree(engine::ParseContentText(text, "Kit.yaml"), "scenes/Kit.yaml");
    }
    // Returns the message of a ContentError, or an empty string if the text builds. Searching the
    // empty string for a fragment finds nothing, so a test that expects an error fails when none
    // is raised. Other exception types pass through.
    static std::string LoadError(const std::string& text) {
        try {
            Build(text);
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "";
    }
    testsupport::TempDir dir;
    std::string savedContent;
};

// Sets the fields that must be bound and leaves names out. A refers to B, which comes later in the
// text.
const char* kBound = R"(
objects:
  - name: A
    components:
      - type: KitProbe
        baseValue: 7
        target: /B
        spots: [/B, /A]
        count: 3
        picture: Kit/bud
  - name: B
)";

TEST_F(DeclaredFieldsTest, OneDeclarationMakesTheMemberAndTheFieldListInOrder) {
    auto tree = Build(kBound);
    auto* probe = tree.roots[0]->GetComponent<KitProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->baseValue, 7);
    // /B is the second root, and the reference must be that very object.
    EXPECT_EQ(probe->target.Get(), tree.roots[1]);
    ASSERT_EQ(probe->spots.size(), 2u);
    EXPECT_EQ(probe->spots[1].Get(), &tree.roots[0]->Transform());
    EXPECT_EQ(probe->count, 3);
    NameList list;
    probe->Fields(list);
    EXPECT_EQ(list.names, (std::vector<std::string>{"baseValue", "target", "spots", "names", "count", "picture"}));
    // Copies go through the same list.
    auto copy = engine::CloneTree(*tree.roots[0]);
    EXPECT_EQ(copy.roots[0]->GetComponent<KitProbe>()->count, 3);
    // B lies outside the tree being cloned, so the copy's target still points at the original B
    // rather than at a new object.
    EXPECT_EQ(copy.roots[0]->GetComponent<KitProbe>()->target.Get(), tree.roots[1]);
}

TEST_F(DeclaredFieldsTest, UnboundAndShortFieldsAreLoadErrorsNamingSceneObjectComponentAndField) {
    struct Case {
        const char* fields;
        const char* field;
        const char* problem;
    };
    // Each entry leaves exactly one field unbound or too short, so the error can be tied to that
    // field. Lines after the first carry their own eight spaces, because the text is pasted in
    // behind an indentation of that depth.
    const Case cases[] = {
        {"spots: [/B, /A]\n        picture: Kit/bud", "field target", "not bound"},
        {"target: /B\n        spots: [/B]\n        picture: Kit/bud", "field spots", "1 element, but the code needs at least 2"},
        {"target: /B\n        picture: Kit/bud", "field spots", "0 elements, but the code needs at least 2"},
        {"target: /B\n        spots: [/B, null]\n        picture: Kit/bud", "field spots", "element [1] not bound"},
        {"target: /B\n        spots: [/B, /A]", "field picture", "not bound"},
    };
    for (const Case& c : cases) {
        const std::string scene = std::string("objects:\n  - name: A\n    components:\n      - type: KitProbe\n        ") +
                                  c.fields + "\n  - name: B\n";
        const std::string error = LoadError(scene);
        SCOPED_TRACE(scene);
        EXPECT_NE(error.find("scenes/Kit.yaml"), std::string::npos) << error;
        // The parts must appear joined in this form, for example "object /A, component KitProbe,
        // field target".
        EXPECT_NE(error.find("object /A, component KitProbe, " + std::string(c.field)), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

// The type of the collider value picks the result: true gives a box of the sprite's size, a pair
// gives a box of that size, a single number gives a circle with that radius, and a map sets
// individual fields.
TEST_F(DeclaredFieldsTest, EngineShortFormsMakeComponentsAndListedOnesOverrideTheirFields) {
    auto tree = Build(R"(
objects:
  - { name: Bud, sprite: Kit/bud, order: 4, color: [1, 1, 1, 0.5], collider: true }
  - { name: Sized, sprite: Kit/bud, collider: [0.3, 0.4], body: true }
  - { name: Round, collider: 0.75 }
  - name: Overridden
    sprite: Kit/bud
    collider: { offset: [0, 0.5] }
    components:
      - { type: BoxCollider2D, isTrigger: false }
      - { type: KitProbe, target: /Bud, spots: [/Bud, /Round], picture: Kit/bud }
)");
    // The checks below index the roots up to 3, so a wrong count must stop the test here.
    ASSERT_EQ(tree.roots.size(), 4u);
    auto* renderer = tree.roots[0]->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Sprite()->Name(), "Kit/bud");
    EXPECT_EQ(renderer->SortingOrder(), 4);
    EXPECT_FLOAT_EQ(renderer->Color().a, 0.5f);
    auto* box = tree.roots[0]->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    // Bud's text says nothing of triggers; the short form itself turns this on.
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_FLOAT_EQ(box->Size().x, 0.8f) << "the sprite's size";
    EXPECT_FLOAT_EQ(box->Size().y, 1.2f);
    EXPECT_FLOAT_EQ(tree.roots[1]->GetComponent<engine::BoxCollider2D>()->Size().x, 0.3f);
    EXPECT_NE(tree.roots[1]->GetComponent<engine::Rigidbody2D>(), nullptr);
    auto* circle = tree.roots[2]->GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->Radius(), 0.75f);
    // Three sources meet in this one box: isTrigger false from the listed component, offset 0.5
    // from the collider map, and height 1.2 from the sprite. Listing a single field must not reset
    // the others.
    auto* overridden = tree.roots[3]->GetComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(overridden->IsTrigger()) << "a listed component of the same type is merged over the form's";
    EXPECT_FLOAT_EQ(overridden->Offset().y, 0.5f);
    EXPECT_FLOAT_EQ(overridden->Size().y, 1.2f);
    EXPECT_NE(tree.roots[3]->GetComponent<KitProbe>(), nullptr);
}

TEST_F(DeclaredFieldsTest, ShortFormErrorsNameTheObject) {
    // Checks only that the object is named, not how the missing sprite is described.
    EXPECT_NE(LoadError("objects:\n  - { name: X, sprite: Kit/none, collider: true }\n").find("object /X"), std::string::npos);
    EXPECT_NE(LoadError("objects:\n  - { name: X, sprits: Kit/bud }\n").find("unknown object key \"sprits\""),
              std::string::npos);
    EXPECT_NE(LoadError("setting: 1\nobjects: []\n").find("unknown top-level key \"setting\""), std::string::npos);
}

TEST_F(DeclaredFieldsTest, RegisteredSceneAndObjectFormsAddObjectsAndComponents) {
    // Registration has to come before Build, since an unregistered key is a load error. The
    // handler receives the key's value, here "Last", and puts one object before the scene's own
    // objects and one after them.
    engine::RegisterSceneForm("kitFrame", [](engine::SceneFormContext& sc) {
        engine::ContentValue first = engine::ContentMap(sc.value.line);
        // For the scene Kit this makes the name "First-Kit".
        engine::ContentSet(first, "name", engine::ContentScalar("First-" + sc.sceneName, sc.value.line));
        sc.before.push_back(first);
        engine::ContentValue last = engine::ContentMap(sc.value.line);
        engine::ContentSet(last, "name", engine::ContentScalar(sc.value.scalar, sc.value.line));
        sc.after.push_back(last);
    });
    engine::RegisterObjectForm({"kitProbe"}, 30, [](engine::ObjectFormContext& fc) {
        // Component returns a reference to the KitProbe entry, so the calls below fill in the
        // entry itself. The line of the kitProbe key is passed along with it.
        engine::ContentValue& probe = fc.Component("KitProbe", fc.object.Find("kitProbe")->line);
        // Points target at the object that carries the form, so the scene text need not give it.
        // Without this the required target would be unbound and the load would fail.
        engine::ContentSet(probe, "target", engine::ContentScalar(fc.path, 0));
        fc.CopyFields(*fc.object.Find("kitProbe"), probe);
    });
    auto tree = Build(R"(
kitFrame: Last
objects:
  - { name: Mid, kitProbe: { spots: [/Mid, /Last], picture: Kit/bud } }
)");
    // First-Kit, Mid and Last, in that order; only Mid is listed under objects.
    ASSERT_EQ(tree.roots.size(), 3u);
    EXPECT_EQ(tree.roots[0]->Name(), "First-Kit");
    EXPECT_EQ(tree.roots[2]->Name(), "Last");
    auto* probe = tree.roots[1]->GetComponent<KitProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->target.Get(), tree.roots[1]);
    // Last exists only through the scene form, so references must be bound after the forms have
    // added their objects.
    EXPECT_EQ(probe->spots[1].Get(), &tree.roots[2]->Transform());
}

}  // namespace
