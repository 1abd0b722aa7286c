/*
 * Tests the shared building blocks: dictionaries stored as two lists, a singleton component, value
 * assets read from disk and event channels with listeners. Dictionary tests build their objects
 * from scene text, which passes through the parser and the tree builder into the component's field
 * list. Asset tests write small files to a temporary content directory that has to be in place
 * before the engine starts. Event tests let several listeners share one channel and record their
 * names, so the order of registration can be read from the order of calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ContentValue.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "foundation/blocks/ColorValue.h"
#include "foundation/blocks/GameEvent.h"
#include "foundation/blocks/GameEventListener.h"
#include "foundation/blocks/SerializedDictionary.h"
#include "foundation/blocks/SingletonBehaviour.h"
#include "platform/Paths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

class Solo : public SingletonBehaviour<Solo> {
    ZERBIN_COMPONENT(Solo)
public:
    int awakened = 0;
    // The base Awake has to run, as it takes the instance slot or destroys the object when the
    // slot is taken. The counter shows that Awake ran once for an instance.
    void Awake() override {
        SingletonBehaviour<Solo>::Awake();
        ++awakened;
    }
};

class IntDict : public SerializedDictionary<int, int> {};
class DefaultsDict : public SerializedDictionary<int, int> {
public:
    // Puts in a pair before loading, so a test can tell whether loaded data replaces the contents
    // or is merged into them.
    DefaultsDict() { (*this)[99] = 1; }
};
class ObjectDict : public SerializedDictionary<int, engine::Ref<engine::GameObject>> {};
class NameObjectDict : public SerializedDictionary<std::string, engine::Ref<engine::GameObject>> {};

class DictionaryHolder : public engine::Component {
    ZERBIN_COMPONENT(DictionaryHolder)
public:
    IntDict repeated;
    IntDict uneven;
    DefaultsDict defaults;
    ObjectDict objects;
    NameObjectDict named;
    // The names given here are the keys looked up in the scene text, and a content error quotes
    // them. Renaming one means changing the text in HOLDER_SCENE too.
    void Fields(engine::FieldVisitor& f) override {
        f("repeated", repeated);
        f("uneven", uneven);
        f("defaults", defaults);
        f("objects", objects);
        f("named", named);
    }
};

}  // namespace

// Lets the scene text name this type. The macro stands at global scope, so the unnamed namespace
// is closed before it and reopened after it; within one source file both parts are the same
// namespace.
ZERBIN_REGISTER_COMPONENT(DictionaryHolder)

namespace {

// References are written as paths from the top of the scene. "other" is a root of its own, outside
// the holder, so a reference can lead out of the tree that is copied later.
constexpr const char* HOLDER_SCENE = R"(
objects:
  - name: holder
    components:
      - type: DictionaryHolder
        repeated: {keyData: [1, 2, 1], valueData: [10, 20, 30]}
        uneven: {keyData: [1, 2, 3], valueData: [10, 20]}
        defaults: {keyData: [4], valueData: [40]}
        objects: {keyData: [5, 6], valueData: [/holder/a, /holder/b]}
        named: {keyData: [left, right], valueData: [/holder/a, /other]}
    children:
      - name: a
      - name: b
  - name: other
)";

// Copies the pairs into a sorted map, because the order of an unordered map is not fixed. It
// accepts the dictionaries as they are derived from that map.
template <class K, class V>
std::map<K, V> Pairs(const std::unordered_map<K, V>& m) {
    return {m.begin(), m.end()};
}

class BuildingBlocksTest : public testsupport::EngineTest {
protected:
    // Parses the text, builds the tree and hands it to the scene. The returned pointer belongs to
    // that scene.
    DictionaryHolder* LoadHolderScene() {
        LoadScene("Dictionaries", [](engine::Scene& s) {
            engine::LoadedTree tree = engine::BuildTree(engine::ParseContentText(HOLDER_SCENE, "dict.yaml"), "dict.yaml");
            // Ownership of the objects moves to the scene first; the roots are plain pointers to
            // some of the same objects and are added afterwards.
            for (auto& o : tree.objects) s.TakeOwnership(std::move(o));
            for (engine::GameObject* r : tree.roots) s.AddRoot(*r);
        });
        return engine::SceneManager::ActiveScene().Find("holder")->GetComponent<DictionaryHolder>();
    }
};

// A repeated key keeps its last value: keys 1, 2, 1 with 10, 20, 30 give 1 to 30 and 2 to 20. A
// key without a value, such as 3 in the uneven lists, gets no pair.
TEST_F(BuildingBlocksTest, DictionaryLoadRules) {
    DictionaryHolder* h = LoadHolderScene();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Pairs(h->repeated), (std::map<int, int>{{1, 30}, {2, 20}}));
    EXPECT_EQ(Pairs(h->uneven), (std::map<int, int>{{1, 10}, {2, 20}}));
    EXPECT_EQ(h->uneven.KeyData(), (std::vector<int>{1, 2, 3}));  // the surplus stays in the list
    EXPECT_EQ(Pairs(h->defaults), (std::map<int, int>{{4, 40}}));  // constructor pairs dropped
    engine::Scene& scene = engine::SceneManager::ActiveScene();
    ASSERT_EQ(h->objects.size(), 2u);
    EXPECT_EQ(h->objects.at(5).Get(), scene.Find("holder/a"));
    EXPECT_EQ(h->objects.at(6).Get(), scene.Find("holder/b"));
    EXPECT_EQ(h->named.at("right").Get(), scene.Find("other"));
}

TEST_F(BuildingBlocksTest, DictionaryStoredAndLoadedAgainKeepsItsPairs) {
    DictionaryHolder* h = LoadHolderScene();
    // Changes the map directly and leaves the key list as it was loaded. The copy must still
    // contain the pair, so storing has to rebuild the lists from the map.
    h->repeated[7] = 70;
    engine::GameObject* copy = engine::Instantiate(h->GameObject());
    auto* c = copy->GetComponent<DictionaryHolder>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Pairs(c->repeated), (std::map<int, int>{{1, 30}, {2, 20}, {7, 70}}));
    // Three keys and not four: the repeated 1 from the scene text is gone once the lists are
    // written from the map.
    EXPECT_EQ(c->repeated.KeyData().size(), 3u);
    // References inside the copied tree point at the copies.
    EXPECT_EQ(c->objects.at(5).Get(), copy->Transform().Find("a") ? &copy->Transform().Find("a")->GameObject() : nullptr);
    // "other" lies outside the copied tree, so the copy keeps pointing at the original object.
    EXPECT_EQ(c->named.at("right").Get(), engine::SceneManager::ActiveScene().Find("other"));
}

// The key "x" is not an integer, so building the tree must throw, and the message must name the
// field at fault.
TEST_F(BuildingBlocksTest, DictionaryWithBadListsIsAContentError) {
    const std::string bad = R"(
objects:
  - name: holder
    components:
      - type: DictionaryHolder
        repeated: {keyData: [1, x], valueData: [1, 2]}
)";
    try {
        engine::BuildTree(engine::ParseContentText(bad, "bad.yaml"), "bad.yaml");
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("repeated"), std::string::npos) << e.what();
    }
}

TEST_F(BuildingBlocksTest, SingletonKeepsOneLiveInstance) {
    LoadScene("Singletons", [](engine::Scene& s) { s.CreateObject("first")->AddComponent<Solo>(); });
    engine::Scene& scene = engine::SceneManager::ActiveScene();
    Solo* first = scene.Find("first")->GetComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), first);
    engine::GameObject* second = scene.CreateObject("second");
    second->AddComponent<Solo>();
    // The second instance takes its whole object down with it, not just the component, and does so
    // within the AddComponent call.
    EXPECT_FALSE(second->Alive());
    EXPECT_EQ(Solo::Instance(), first);

    // Destroys only the component. The slot is empty at once, so the next instance is accepted and
    // does not count as a duplicate.
    engine::Destroy(first);
    EXPECT_EQ(Solo::Instance(), nullptr);
    engine::GameObject* third = scene.CreateObject("third");
    Solo* replacement = third->AddComponent<Solo>();
    EXPECT_TRUE(third->Alive());
    EXPECT_EQ(Solo::Instance(), replacement);
    EXPECT_EQ(replacement->awakened, 1);
}

class ValueAssetTest : public testsupport::EngineTest {
protected:
    testsupport::TempDir dir;
    std::string savedContent;
    // The content directory is switched and filled before the engine is set up, and the old one is
    // saved because the setting outlives the test. Each temporary stream closes at the end of its
    // statement, so the files are complete before anything reads them. The event file is empty:
    // its existence is enough to load the asset.
    void SetUp() override {
        savedContent = platform::ContentDirectory();
        platform::SetContentDirectory(dir.Path());
        std::filesystem::create_directories(dir.Path() + "/values");
        std::filesystem::create_directories(dir.Path() + "/events");
        std::ofstream(dir.Path() + "/values/Accent.yaml") << "InitialValue: [1, 0.5, 0, 1]\n";
        std::ofstream(dir.Path() + "/values/Broken.yaml") << "InitialValue: [1, nope]\n";
        std::ofstream(dir.Path() + "/events/TabChanged.yaml") << "";
        EngineTest::SetUp();
    }
    // Takes the steps of SetUp in reverse: the engine stops before the content directory is
    // switched back.
    void TearDown() override {
        EngineTest::TearDown();
        platform::SetContentDirectory(savedContent);
    }
};

TEST_F(ValueAssetTest, ColorValueResetsWhenLoaded) {
    using DoredUvuraz::Utilities::ValueTypes::ColorValue;
    auto accent = ColorValue::LoadAsset("Accent");
    EXPECT_EQ(accent->RuntimeValue(), engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(accent->SerializedValue(), engine::Color(1, 0.5f, 0, 1));
    // Changes the shared asset in memory, not the file. A second load in the same run returns the
    // changed value.
    accent->SetRuntimeValue(engine::Color(0, 0, 1, 1));
    EXPECT_EQ(ColorValue::LoadAsset("Accent")->RuntimeValue(), engine::Color(0, 0, 1, 1));  // same run

    // The old runtime is destroyed in its own statement. Assigning the new one directly would
    // construct it while the old one was still alive.
    runtime.reset();  // the next run loads the asset again
    runtime = std::make_unique<engine::Runtime>();
    EXPECT_EQ(ColorValue::LoadAsset("Accent")->RuntimeValue(), engine::Color(1, 0.5f, 0, 1));
    // A colour component that is no number and a file that does not exist both end in a content
    // error.
    EXPECT_THROW(ColorValue::LoadAsset("Broken"), engine::ContentError);
    EXPECT_THROW(ColorValue::LoadAsset("Missing"), engine::ContentError);
}

TEST_F(ValueAssetTest, GameEventAssetIsSharedDuringARun) {
    EXPECT_EQ(GameEvent::LoadAsset("TabChanged"), GameEvent::LoadAsset("TabChanged"));
    EXPECT_THROW(GameEvent::LoadAsset("Missing"), engine::ContentError);
}

class GameEventTest : public testsupport::EngineTest {
protected:
    std::shared_ptr<GameEvent> channel = std::make_shared<GameEvent>();
    std::vector<std::string> calls;
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Events", [](engine::Scene&) {});
    }
    // Creates a listener that records its name. The object is inactive while the channel and the
    // response are set, because enabling is what registers the listener and needs the channel by
    // then. The name is captured by value, as the parameter is gone when the event is raised.
    GameEventListener* Listener(const std::string& name) {
        engine::GameObject* o = engine::SceneManager::ActiveScene().CreateObject(name);
        o->SetActive(false);
        auto* l = o->AddComponent<GameEventListener>();
        l->gameEvent = channel;
        l->response.Add([this, name] { calls.push_back(name); });
        o->SetActive(true);
        return l;
    }
};

TEST_F(GameEventTest, RaiseCallsTheLastRegisteredFirst) {
    channel->Raise();
    EXPECT_TRUE(calls.empty());
    Listener("A");
    Listener("B");
    Listener("C");
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

// B leaves the list in the middle of the raise. A must still be called, and nobody twice;
// afterwards two listeners remain.
TEST_F(GameEventTest, ListenerDisablingItselfDuringRaise) {
    Listener("A");
    GameEventListener* b = Listener("B");
    Listener("C");
    b->response.Add([b] { b->GameObject().SetActive(false); });
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(channel->ListenerCount(), 2);
}

TEST_F(GameEventTest, ResponseThatUnregistersOthersCallsNobodyTwice) {
    GameEventListener* a = Listener("A");
    GameEventListener* b = Listener("B");
    GameEventListener* c = Listener("C");
    // C answers first and switches A off before its turn, so only C and B are recorded.
    c->response.Add([a] { a->GameObject().SetActive(false); });
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B"}));

    calls.clear();
    // Enabling A again puts it at the end of the list, which makes it the first to be called.
    a->GameObject().SetActive(true);  // order now B, C, A
    a->response.Add([b, c] {
        b->GameObject().SetActive(false);
        c->GameObject().SetActive(false);
    });
    channel->Raise();  // A removes both listeners that have not answered yet
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

// Registering again adds a second entry, so the list is A, A and both answer. The listener added
// during the first answer goes to the end, which the raise has already passed, so it waits for the
// next raise. The size check keeps the second answer from adding another one.
TEST_F(GameEventTest, ListenerRegisteredTwiceAnswersTwiceAndNewOnesWait) {
    GameEventListener* a = Listener("A");
    channel->RegisterListener(a);
    a->response.Add([this] {
        if (calls.size() == 1) Listener("late");
    });
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A"}));
    // Each call removes one of the two entries for A.
    channel->UnregisterListener(a);
    channel->UnregisterListener(a);
    channel->UnregisterListener(a);  // not there any more: nothing happens
    calls.clear();
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(GameEventTest, DestroyedListenerIsSkipped) {
    Listener("A");
    GameEventListener* b = Listener("B");
    // Destroying the object is enough to take the listener out; no explicit unregistering is
    // needed before the next raise.
    engine::Destroy(&b->GameObject());
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

}  // namespace
