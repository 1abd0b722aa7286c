#include <gtest/gtest.h>

#include <sstream>

#include "app/script/Runner.h"
#include "app/script/Script.h"
#include "app/script/Targets.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/Loop.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AdNetworks.h"
#include "platform/SettingsStore.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/WallClock.h"
#include "shell/LevelBase.h"
#include "state/PlayerPrefsManager.h"
#include "tests/support/EngineFixture.h"
#include "toolkit/NumberKeyboard.h"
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
    std::vector<engine::Ref<Toucher>> keys;
    int taps = 0, swipes = 0, entries = 0, keyTaps = 0, pokes = 0, pauses = 0, resumes = 0;
    int lateAfterFrames = -1;         // then an object "Late" appears at the scene root
    int destroyMarkAfterFrames = -1;  // then the mark is destroyed
    bool heldOnEntry = false;

    void Update() override {
        if (lateAfterFrames >= 0 && lateAfterFrames-- == 0) GameObject().GetScene()->CreateObject("Late");
        if (destroyMarkAfterFrames >= 0 && destroyMarkAfterFrames-- == 0) engine::Destroy(marks[0].Get());
    }
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
    void Methods(engine::MethodVisitor& m) override {
        m("Poke", [this] {
            ++pokes;
            platform::UrlOpener::OpenURL("https://example.org/page?id=7");
        });
    }

    void Start() override {
        button->onPress.Add([this] { ++taps; });
        swiper->onSwiped.Add([this] { ++swipes; });
        slot->OnTriggerEnter2d.Add([this](engine::Collider2D&) {
            ++entries;
            heldOnEntry = piece->Dragging;
        });
        for (auto& key : keys) key->onPress.Add([this] { ++keyTaps; });
    }
    void Fields(engine::FieldVisitor& f) override {
        f("button", button);
        f("piece", piece);
        f("slot", slot);
        f("swiper", swiper);
        f("pincher", pincher);
        f("wheel", wheel);
        f("marks", marks);
        f("keys", keys);
    }
};
ZERBIN_REGISTER_COMPONENT(RunnerProbeLevel)

template <class T>
T* Part(engine::Scene& s, const std::string& name, engine::Vector3 at, engine::Vector2 size = {1, 1}) {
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
            level = levelObject->AddComponent<RunnerProbeLevel>();
            level->button = Part<Toucher>(s, "Button", {-2, 3, 0});
            level->piece = Part<Dragger>(s, "Piece", {-2, -3, 0}, {0.5f, 0.5f});
            level->piece->GameObject().SetTag("Player");
            auto* slot = Part<TriggerEmitter>(s, "Slot", {2, -3, 0});
            slot->GameObject().GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
            level->slot = slot;
            level->swiper = Part<Swiper>(s, "Swiper", {0, 0, 0});
            level->pincher = Part<Pincher>(s, "Pincher", {1.5f, 3, 0}, {2, 2});  // both fingers stay on screen
            level->wheel = Part<Rotater>(s, "Wheel", {0, -1, 0}, {1.5f, 1.5f});
            auto* mark = s.CreateObject("Mark");
            mark->SetTag("Object");
            level->marks = {mark};
            // Three keys in a row, tagged Object2; the middle one is hidden.
            for (int i = 0; i < 3; ++i) {
                auto* key = Part<Toucher>(s, "Key", {-1.0f + static_cast<float>(i), 1.5f, 0}, {0.5f, 0.5f});
                key->GameObject().SetTag("Object2");
                level->keys.emplace_back(key);
            }
            level->keys[1]->GameObject().SetActive(false);
            // A button whose press calls RunnerProbeLevel.Poke, named by no field.
            auto* button = s.CreateObject("PokeButton")->AddComponent<engine::Button>();
            button->onClick.calls.push_back({engine::Ref<engine::GameObject>(levelObject), "Poke", {}});
        });
        // A number keyboard: digit keys 1, 2, 3 in a row, each showing its digit.
        engine::SceneManager::RegisterSceneBuilder("RunnerKeyboard", [this](engine::Scene& s) {
            s.CreateObject("Level")->AddComponent<RunnerProbeLevel>();
            display = s.CreateObject("Display")->AddComponent<engine::TextLabel>();
            auto* board = s.CreateObject("Board")->AddComponent<NumberKeyboard>();
            std::vector<engine::Ref<Toucher>> digits;
            for (int i = 0; i < 3; ++i) {
                auto* key = Part<Toucher>(s, "Digit", {-1.0f + static_cast<float>(i), 0, 0}, {0.8f, 0.8f});
                auto* label = s.CreateObject("Label");
                label->Transform().SetParent(&key->Transform(), false);
                label->AddComponent<engine::TextLabel>()->SetText(std::to_string(i + 1));
                digits.emplace_back(key);
            }
            auto set = [&](const char* name, auto value) {
                engine::FoundField field = engine::FindField(*board, name);
                ASSERT_TRUE(field) << name;
                *static_cast<decltype(value)*>(field.field) = value;
            };
            set("_keyboardLetters", digits);
            set("_keyboardReset", engine::Ref<Toucher>(Part<Toucher>(s, "Reset", {0, -2, 0})));
            set("_keyboardSubmit", engine::Ref<Toucher>(Part<Toucher>(s, "Submit", {1, -2, 0})));
            set("_submitText", engine::Ref<engine::TextLabel>(display));
        });
    }
    void TearDown() override {
        platform::WallClock::ResetMovedForward();
        EngineTest::TearDown();
    }
    int Run(const std::string& script) {
        out.str("");
        err.str("");
        return playscript::RunScript(playscript::Parse(script), out, err);
    }
    bool Printed(const std::string& line) const { return out.str().find(line) != std::string::npos; }
    RunnerProbeLevel* level = nullptr;
    engine::TextLabel* display = nullptr;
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
    EXPECT_NEAR(level->wheel->Angle(), 90.0f, 3.0f);
    EXPECT_NE(out.str().find("ok 3: drag @piece onto @slot"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 passed, 0 failed"), std::string::npos);
}

TEST_F(RunnerTest, ExpectWithinRunsFramesOnlyUntilTheConditionHolds) {
    ASSERT_EQ(Run("load RunnerFixture\n"), 0);
    level->marks[0]->SetActive(false);
    int before = engine::Time::frameCount;
    // Nothing makes the mark active: the check runs its whole second.
    EXPECT_EQ(Run("expect active #Object within 1s\n"), 1);
    EXPECT_NEAR(engine::Time::frameCount - before, 60, 1);
    EXPECT_NE(out.str().find("FAIL 1: active #Object (saw inactive)"), std::string::npos) << out.str();
    before = engine::Time::frameCount;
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
    EXPECT_NE(out.str().find("0 passed, 0 failed"), std::string::npos);
}

TEST_F(RunnerTest, TypeTapsTheKeyShowingEachCharacter) {
    EXPECT_EQ(Run("load RunnerKeyboard\ntype \"312\"\ntype /Board \"2\"\nexpect text /Display \"3122\"\n"), 0)
        << out.str() << err.str();
    EXPECT_TRUE(Printed("ok 2: type \"312\"")) << out.str();
    // A character no key shows fails the check, naming it, after typing what came before.
    EXPECT_EQ(Run("type \"14\"\nexpect text /Display \"31221\"\n"), 1);
    EXPECT_TRUE(Printed("FAIL 1: type \"14\" (saw no active key shows \"4\")")) << out.str();
    EXPECT_EQ(Run("type /Level \"1\"\n"), 2);
    EXPECT_NE(err.str().find("is not a keyboard"), std::string::npos);
}

TEST_F(RunnerTest, NotAndIfConditions) {
    ASSERT_EQ(Run("load RunnerFixture\n"), 0);
    int before = engine::Time::frameCount;
    // `not ... within D` holds only when the condition stays false for all of D.
    EXPECT_EQ(Run("expect not win within 1s\nexpect not active #Object\n"), 1);
    EXPECT_NEAR(engine::Time::frameCount - before, 60, 1);
    EXPECT_TRUE(Printed("ok 1: not win")) << out.str();
    EXPECT_TRUE(Printed("FAIL 2: not active #Object (saw active)")) << out.str();
    level->lateAfterFrames = 5;
    EXPECT_EQ(Run("expect not active /Late within 1s\n"), 1);
    EXPECT_TRUE(Printed("FAIL 1: not active /Late (saw active)")) << out.str();
    // `and` holds when every part does; the report shows the failing part.
    EXPECT_EQ(Run("expect none and active @marks[0]\nexpect none and win\nuntil active #Object and none within 1s\n"), 1);
    EXPECT_TRUE(Printed("ok 1: none and active @marks[0]"));
    EXPECT_TRUE(Printed("FAIL 2: none and win (saw none)")) << out.str();
    // `if` runs its command only when the condition holds, and is no check of its own.
    EXPECT_EQ(Run("if none tap @button\nif win tap @button\nif not win and none if active #Object tap @button\n"), 0);
    EXPECT_EQ(level->taps, 2);
    EXPECT_TRUE(Printed("0 passed, 0 failed"));
}

TEST_F(RunnerTest, NameTypeAndMethodTargets) {
    EXPECT_EQ(Run("load RunnerFixture\ntap %Key[2]\nexpect active %Mark\nexpect inactive %Key[1]\n"
                  "tap @RunnerProbeLevel[0].button\nclick =RunnerProbeLevel.Poke\nexpect url https://example.org/*\n"
                  "expect not url *id=8\n"),
              0)
        << out.str() << err.str();
    EXPECT_EQ(level->keyTaps, 1);
    EXPECT_EQ(level->taps, 1);
    EXPECT_EQ(level->pokes, 1);
    // A button that is not interactable takes the click without effect; the script goes on.
    engine::SceneManager::ActiveScene().Find("/PokeButton")->GetComponent<engine::Button>()->SetInteractable(false);
    EXPECT_EQ(Run("click =RunnerProbeLevel.Poke\n"), 0);
    EXPECT_EQ(level->pokes, 1);
    struct Case {
        const char* script;
        const char* error;
    } wrong[] = {
        {"tap %Key[3]\n", "has 3 objects named Key"},
        {"tap @RunnerProbeLevel[1].button\n", "has 1 RunnerProbeLevel"},
        {"click =RunnerProbeLevel.Prod\n", "no button whose press calls RunnerProbeLevel.Prod"},
    };
    for (const auto& c : wrong) {
        EXPECT_EQ(Run(c.script), 2) << c.script;
        EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
    }
}

TEST_F(RunnerTest, EveryElementSkipsInactiveOnes) {
    EXPECT_EQ(Run("load RunnerFixture\ntap @keys[*]\n"), 0) << out.str() << err.str();
    EXPECT_EQ(level->keyTaps, 2) << "the hidden middle key is skipped";
    level->keys[1]->GameObject().SetActive(true);
    EXPECT_EQ(Run("tap #Object2[*]\n"), 0) << out.str() << err.str();
    EXPECT_EQ(level->keyTaps, 5);
    EXPECT_EQ(Run("tap @button[*]\n"), 2);
    EXPECT_NE(err.str().find("is not a list"), std::string::npos);
}

TEST_F(RunnerTest, PlaceScaleAndDragInto) {
    EXPECT_EQ(Run("load RunnerFixture\nexpect at @button -2,3\nexpect at @button -2.1,3 near 0.2\n"
                  "expect scale @pincher 1,1\nexpect at @button -2.1,3\nexpect scale @pincher 2,1\n"),
              1);
    EXPECT_TRUE(Printed("ok 2: at @button -2,3"));
    EXPECT_TRUE(Printed("ok 3: at @button -2.1,3 near 0.2"));
    EXPECT_TRUE(Printed("ok 4: scale @pincher 1,1"));
    EXPECT_TRUE(Printed("FAIL 5: at @button -2.1,3 (saw at -2,3)")) << out.str();
    EXPECT_TRUE(Printed("FAIL 6: scale @pincher 2,1 (saw scale 1,1)")) << out.str();
    // `into` goes on until the piece's point is inside the slot, past first contact.
    EXPECT_EQ(Run("drag @piece into @slot\n"), 0) << out.str();
    auto* slot = level->slot->GameObject().GetComponent<engine::Collider2D>();
    EXPECT_TRUE(slot->OverlapPoint(playscript::TargetResolver::PointOf(level->piece->GameObject())));
}

TEST_F(RunnerTest, FingerMoveByOffset) {
    ASSERT_EQ(Run("load RunnerFixture\nfinger 3 down 0.5,-1\nfinger 3 move by 1,0.5\nfinger 3 move by 1,0.5\n"), 0)
        << out.str() << err.str();
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    engine::Vector3 at = engine::Camera::Main()->ScreenToWorldPoint(
        {engine::Input::GetTouch(0).position.x, engine::Input::GetTouch(0).position.y, 10});
    EXPECT_NEAR(at.x, 2.5f, 0.01f);
    EXPECT_NEAR(at.y, 0.0f, 0.01f);
    EXPECT_EQ(Run("finger 3 up\n"), 0);
}

TEST_F(RunnerTest, InputOffTheVisibleScreenFailsNamingThePoint) {
    ASSERT_EQ(Run("load RunnerFixture\n"), 0);
    // The default camera shows y in [-5, 5] and x in [-2.8125, 2.8125] on the portrait screen.
    struct Case {
        const char* script;
        const char* fail;
    } cases[] = {
        {"tap 0,5.5\n", "FAIL 1: tap 0,5.5 (saw point 0,5.5 outside the visible screen)"},
        {"finger 2 down 3,0\n", "FAIL 1: finger 2 down 3,0 (saw point 3,0 outside the visible screen)"},
        {"swipe @button 180 1\n", "(saw point -3,3 outside the visible screen)"},
        {"drag @piece to -2,-6\n", "outside the visible screen"},
        {"press 0,0\nfinger 0 move by 0,-6\nrelease\n", "FAIL 2: finger 0 move by 0,-6 (saw point 0,-6 outside"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_TRUE(Printed(c.fail)) << out.str();
    }
    EXPECT_EQ(level->swipes, 0);
    EXPECT_EQ(Run("tap 2.8,4.9\n"), 0) << "the screen's edge is on it";
}

TEST_F(RunnerTest, WithinWaitsForATargetStillToComeAndGoneIsInactive) {
    ASSERT_EQ(Run("load RunnerFixture\n"), 0);
    level->lateAfterFrames = 10;
    EXPECT_EQ(Run("expect active /Late within 1s\n"), 0) << out.str() << err.str();
    EXPECT_EQ(Run("expect active /Later within 200ms\n"), 1);
    EXPECT_TRUE(Printed("FAIL 1: active /Later (saw target /Later: no object at that path")) << out.str();
    EXPECT_EQ(Run("expect active /Later\n"), 2) << "without within it is the script's fault";
    // Destroyed objects read as inactive, however they were named.
    level->destroyMarkAfterFrames = 3;
    EXPECT_EQ(Run("expect active /Mark\nwait 5f\nexpect inactive /Mark\nexpect inactive %Mark\n"
                  "expect inactive #Object\nexpect inactive @marks[0]\n"),
              0)
        << out.str() << err.str();
    EXPECT_FALSE(level->marks[0]);
}

TEST_F(RunnerTest, ShellControls) {
    ASSERT_EQ(Run("load RunnerFixture\n"), 0);
    EXPECT_EQ(Run("ads skip\n"), 0);
    EXPECT_FALSE(platform::AdNetworks::ViewerEarnsReward(platform::AdNetwork::Max));
    EXPECT_FALSE(platform::AdNetworks::ViewerEarnsReward(platform::AdNetwork::Amazon));
    EXPECT_EQ(Run("ads reward\n"), 0);
    EXPECT_TRUE(platform::AdNetworks::ViewerEarnsReward(platform::AdNetwork::AdMob));

    auto before = platform::WallClock::Now();
    EXPECT_EQ(Run("clock +25h\nclock +90s\n"), 0);
    auto moved = std::chrono::duration_cast<std::chrono::seconds>(platform::WallClock::Now() - before).count();
    EXPECT_GE(moved, 25 * 3600 + 90);
    EXPECT_LT(moved, 25 * 3600 + 100);

    EXPECT_EQ(Run("app pause\napp resume\n"), 0);
    EXPECT_EQ(level->pauses, 1);
    EXPECT_EQ(level->resumes, 1);

    // Plain saved values keep the type their key has; a new key takes the type its value reads as.
    auto& store = platform::SettingsStore::Current();
    store.SetFloat("volume", 0.5f);
    EXPECT_EQ(Run("set pref sound_on 0\nset pref volume 1\nset pref greeting \"hi there\"\n"
                  "expect pref sound_on 0\nexpect pref volume 1\nexpect pref greeting \"hi there\"\n"
                  "expect pref sound_on 1\nexpect pref absent 1\n"),
              1)
        << out.str() << err.str();
    EXPECT_EQ(store.TypeOf("sound_on"), platform::SettingType::Int);
    EXPECT_EQ(store.TypeOf("volume"), platform::SettingType::Float);
    EXPECT_TRUE(Printed("FAIL 7: pref sound_on 1 (saw sound_on 0)")) << out.str();
    EXPECT_TRUE(Printed("FAIL 8: pref absent 1 (saw no saved value absent)")) << out.str();
    EXPECT_EQ(Run("set pref sound_on yes\n"), 2);
    EXPECT_NE(err.str().find("line 1: saved value sound_on is a whole number"), std::string::npos) << err.str();

    EXPECT_EQ(Run("set item Lily Hats cap\n"), 0);
    EXPECT_EQ(PlayerPrefsManager::GetCurrentItemName(Characters::Lily, Categories::Hats), "cap");
    EXPECT_EQ(Run("set item Lilly Hats cap\n"), 2);
    EXPECT_NE(err.str().find("no character \"Lilly\""), std::string::npos);
}

TEST_F(RunnerTest, SetKeepsBalancesWithinRange) {
    ASSERT_EQ(Run("load RunnerFixture\nset coins 2147483647\nexpect coins 2147483647\nset coins 0\n"
                  "expect coins 0\nset gems 7\nexpect gems 7\n"),
              0)
        << out.str() << err.str();
}

}  // namespace
