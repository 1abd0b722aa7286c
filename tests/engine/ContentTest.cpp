/*
 * Loads scene and template YAML into live objects and checks the result, for good, broken and
 * randomly damaged text. Each test writes its YAML into a temporary content directory, loads the
 * scene by name, then reads the active scene or the captured log. Probe is the component under
 * load: its fields cover numbers, text, an enum, vectors, references, lists and an event, while
 * its counters record which code ran. The content directory and cache are shared state outside the
 * fixture, so they are redirected and cleared around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ContentValue.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "platform/Paths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

enum class Mood { Happy, Sad };

}  // namespace

// These strings are what scene text must use: "mood: Sad" gives Mood::Sad, while "Angry" matches
// neither and is a load error.
ZERBIN_ENUM_NAMES(Mood, {"Happy", Mood::Happy}, {"Sad", Mood::Sad})

namespace {

// Not a component, but it has its own Fields, so a list of them is read element by element and an
// error can name the inner field, as in options[0].weight.
struct Option {
    std::string label;
    int weight = 0;
    void Fields(engine::FieldVisitor& f) {
        f("label", label);
        f("weight", weight);
    }
};

class Probe : public engine::Component {
    ZERBIN_COMPONENT(Probe)
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string text;
    Mood mood = Mood::Happy;
    engine::Vector3 offset;
    engine::Color tint;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> spot;
    engine::Ref<Probe> peer;
    std::vector<engine::Ref<engine::GameObject>> items;
    std::vector<Option> options;
    // Listeners come from two sources: the scene's target and method pairs, and Add at run time.
    // Only a runtime one is expected to be missing from a copy.
    engine::SerializedEvent<> onPoke;
    // The two counters are left out of Fields, so they are neither scene content nor copied. Were
    // awakeCount copied, a clone would start from the original's tally and the check for exactly 1
    // would fail.
    int awakeCount = 0;
    int poked = 0;

    void Awake() override { ++awakeCount; }
    void Fields(engine::FieldVisitor& f) override {
        f("count", count);
        f("speed", speed);
        f("flag", flag);
        f("text", text);
        f("mood", mood);
        f("offset", offset);
        f("tint", tint);
        f("target", target);
        f("spot", spot);
        f("peer", peer);
        f("items", items);
        f("options", options);
        f("onPoke", onPoke);
    }
    // "Poke" is the name an onPoke entry gives as its method. The lambda captures this, so it may
    // be called only while the component is alive.
    void Methods(engine::MethodVisitor& m) override { m("Poke", [this] { ++poked; }); }
};
ZERBIN_REGISTER_COMPONENT(Probe)

class ContentTest : public testsupport::EngineTest {
protected:
    // The old directory must be read before it is replaced, since TearDown puts it back. Both
    // subdirectories are made here because an ofstream does not create missing ones, and Write
    // would then produce no file.
    void SetUp() override {
        EngineTest::SetUp();
        savedContent = platform::ContentDirectory();
        platform::SetContentDirectory(dir.Path());
        std::filesystem::create_directories(dir.Path() + "/scenes");
        std::filesystem::create_directories(dir.Path() + "/templates");
        engine::ClearContentCache();
    }
    // Runs before the fixture's members are destroyed, so the content path no longer points at dir
    // when dir goes away.
    void TearDown() override {
        platform::SetContentDirectory(savedContent);
        engine::ClearContentCache();
        EngineTest::TearDown();
    }
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the cache is cleared. Clearing lets a test rewrite the same file and load the new text.
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(dir.File(rel)) << text;
        engine::ClearContentCache();
    }
    testsupport::TempDir dir;
    std::string savedContent;
};

// Root refers to /Root/Child and /Other before either appears in the text, so references can be
// bound only once the objects exist. Other's Probe sets no fields and keeps its defaults. The fuzz
// test also uses this text as its starting point.
const char* kGoodScene = R"(
objects:
  - name: Root
    position: [1, 2]
    components:
      - type: Probe
        count: 3
        speed: 1.5
        flag: true
        text: "Appear Uzun"
        mood: Sad
        offset: [1, 2, 3]
        tint: "#FF000080"
        target: /Root/Child
        spot: /Other
        peer: /Other
        items: [/Root/Child, /Other]
        options:
          - {label: a, weight: 1}
          - {label: b, weight: 2}
        onPoke:
          - {target: /Other, method: Poke}
    children:
      - name: Child
        tag: Player
        active: false
  - name: Other
    scale: [-1, 1, 0]
    components:
      - type: Probe
)";

TEST_F(ContentTest, BindsEveryFieldKindByName) {
    Write("scenes/Good.yaml", kGoodScene);
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Good"));
    auto& scene = engine::SceneManager::ActiveScene();
    auto* root = scene.Find("/Root");
    ASSERT_NE(root, nullptr);
    auto* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->text, "Appear Uzun");
    EXPECT_EQ(p->mood, Mood::Sad);
    EXPECT_EQ(p->offset, engine::Vector3(1, 2, 3));
    // The last two hex digits are alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->target.Get(), scene.Find("/Root/Child"));
    // The scene gives spot and peer the same object path; the declared type of the Ref decides
    // whether the Transform or the Probe of that object is bound.
    EXPECT_EQ(&p->spot->GameObject(), scene.Find("/Other"));
    EXPECT_EQ(p->peer.Get(), scene.Find("/Other")->GetComponent<Probe>());
    ASSERT_EQ(p->items.size(), 2u);
    ASSERT_EQ(p->options.size(), 2u);
    EXPECT_EQ(p->options[1].label, "b");
    EXPECT_FALSE(scene.Find("/Root/Child")->ActiveSelf());
    EXPECT_EQ(scene.Find("/Root/Child")->Tag(), "Player");
    EXPECT_EQ(scene.Find("/Other")->Transform().LocalScale(), engine::Vector3(-1, 1, 0));
    // The event belongs to Root's Probe but its listener targets /Other, so the count must rise
    // there.
    p->onPoke.Invoke();
    EXPECT_EQ(scene.Find("/Other")->GetComponent<Probe>()->poked, 1);
}

struct BadCase {
    const char* name;
    const char* yaml;
    const char* fragment;  // expected in the error
};

TEST_F(ContentTest, ErrorsNameFileObjectAndFieldAndLoadNothing) {
    // In "wrong ref type" /B does exist, so the path lookup succeeds and the failure comes from
    // the missing Probe on it.
    const BadCase cases[] = {
        {"syntax", "objects: [ {name: A", "Bad.yaml"},
        {"unknown component", "objects:\n  - name: A\n    components:\n      - type: Nope\n", "unknown component type \"Nope\""},
        {"unknown field", "objects:\n  - name: A\n    components:\n      - type: Probe\n        bogus: 1\n", "object /A, component Probe: unknown field \"bogus\""},
        {"bad number", "objects:\n  - name: A\n    components:\n      - type: Probe\n        count: three\n", "field count: expected a whole number"},
        {"bad enum", "objects:\n  - name: A\n    components:\n      - type: Probe\n        mood: Angry\n", "unknown value \"Angry\""},
        {"missing ref", "objects:\n  - name: A\n    components:\n      - type: Probe\n        target: /Nowhere\n", "field target: no object at path \"/Nowhere\""},
        {"wrong ref type", "objects:\n  - name: A\n    components:\n      - type: Probe\n        peer: /B\n  - name: B\n", "object /B has no Probe component"},
        {"nested element", "objects:\n  - name: A\n    components:\n      - type: Probe\n        options: [{label: x, weight: no}]\n", "field options[0].weight"},
        {"no name", "objects:\n  - tag: Player\n", "an object needs a name"},
        {"missing template", "objects:\n  - template: Nope\n", "template \"Nope\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("scenes/Bad.yaml", c.yaml);
        // A new capture for each case keeps the message of an earlier case from satisfying a later
        // check.
        engine::LogCapture log;
        EXPECT_FALSE(engine::SceneManager::LoadSceneImmediate("Bad"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.fragment))
            << (log.Entries().empty() ? "" : log.Entries().back().message);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bad.yaml"));
        EXPECT_NE(engine::SceneManager::ActiveSceneName(), "Bad");
    }
}

TEST_F(ContentTest, TemplatesAndInstantiateCopyFieldsButNotRuntimeListeners) {
    Write("templates/Overlay.yaml", R"(
objects:
  - name: Overlay
    components:
      - type: Probe
        count: 7
        target: /Overlay/Inner
    children:
      - name: Inner
)");
    // The scene renames the template's root from Overlay to Shown, yet the template's own target,
    // /Overlay/Inner, must still bind, now to /Shown/Inner. Holder uses the new name.
    Write("scenes/WithTemplate.yaml", R"(
objects:
  - template: Overlay
    name: Shown
    active: false
  - name: Holder
    components:
      - type: Probe
        target: /Shown/Inner
)");
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("WithTemplate"));
    auto& scene = engine::SceneManager::ActiveScene();
    auto* shown = scene.Find("/Shown");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->ActiveSelf());
    auto* probe = shown->GetComponent<Probe>();
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->target.Get(), scene.Find("/Shown/Inner"));
    EXPECT_EQ(scene.Find("/Holder")->GetComponent<Probe>()->target.Get(), scene.Find("/Shown/Inner"));
    EXPECT_EQ(probe->awakeCount, 0) << "inactive objects do not wake";

    int runtimeCalls = 0;
    probe->onPoke.Add([&] { ++runtimeCalls; });
    // The original is activated before it is copied, so the copy is expected to wake by itself,
    // once.
    shown->SetActive(true);
    auto* copy = engine::Instantiate(*shown, engine::Vector3{4, 5, 0});
    auto* copyProbe = copy->GetComponent<Probe>();
    EXPECT_EQ(copyProbe->count, 7);
    EXPECT_EQ(copyProbe->awakeCount, 1);
    EXPECT_EQ(copyProbe->target.Get(), copy->Transform().Find("Inner") ? &copy->Transform().Find("Inner")->GameObject() : nullptr)
        << "references inside the copied tree point at the copies";
    EXPECT_EQ(copy->Transform().Position(), engine::Vector3(4, 5, 0));
    copyProbe->onPoke.Invoke();
    EXPECT_EQ(runtimeCalls, 0);
}

// Damages the good scene in 300 ways. A load may succeed or fail, but it must return, and a
// failure must log the file's name.
TEST_F(ContentTest, FuzzedDocumentsNeverCrashTheLoader) {
    std::string base = kGoodScene;
    // The fixed seed yields the same documents on each run, so a failure can be reproduced.
    engine::Random::InitState(7);
    const char noise[] = "[]{}:,-#\"'\n /&*!|>%@`\t0123456789abcxyz";
    for (int i = 0; i < 300; ++i) {
        std::string doc = base;
        int edits = engine::Random::Range(1, 8);
        for (int e = 0; e < edits; ++e) {
            // The result is used as an index, which relies on Range excluding its upper bound for
            // ints. At most seven characters are erased per document, so doc never gets empty.
            int pos = engine::Random::Range(0, static_cast<int>(doc.size()));
            int op = engine::Random::Range(0, 3);
            // The 1 taken off sizeof leaves out the string's terminating zero.
            char ch = noise[engine::Random::Range(0, static_cast<int>(sizeof(noise) - 1))];
            if (op == 0) doc.insert(doc.begin() + pos, ch);
            else if (op == 1 && !doc.empty()) doc.erase(doc.begin() + pos);
            else if (!doc.empty()) doc[static_cast<size_t>(pos)] = ch;
        }
        Write("scenes/Fuzz.yaml", doc);
        engine::LogCapture quiet;
        // Failed loads are expected here, so echoing of plain errors is turned off during the
        // load; the capture still receives them for the check below.
        engine::Log::SetEchoLevel(engine::LogLevel::Exception);
        bool ok = engine::SceneManager::LoadSceneImmediate("Fuzz");
        engine::Log::SetEchoLevel(engine::LogLevel::Info);
        if (!ok) {
            EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, "Fuzz.yaml"));
        }
    }
}

}  // namespace
