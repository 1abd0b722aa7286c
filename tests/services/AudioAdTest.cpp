// Audio ads: the controller on the simulated audio-ad network, the logo rectangle by screen
// shape, the show and stop events, and the title that hides while an ad plays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdk/AudioAdSdk.h"
#include "platform/MemorySettingsStore.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/SettingsStore.h"
#include "services/audioads/OdeeoController.h"
#include "shell/OdeeoHideTitle.h"
#include "shell/LevelBase.h"
#include "state/PlayerPrefsManager.h"
#include "shell/SuccessScene.h"
#include "tests/support/EngineFixture.h"

namespace {

// The initializer runs before main, so the variable is in place before any test starts. The last
// argument of setenv is 0, which keeps a value that the environment already has.
const bool PASS_PHRASE_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    return true;
}();

class TestLevel : public LevelBase {
    ZERBIN_COMPONENT(TestLevel)
};

// The store is created with the fixture object, so SetUp can install it, and the fixture keeps its
// own reference for the length of the test. Screen size is global state: SetUp remembers it and
// TearDown puts it back, otherwise the shape chosen by one test would reach the next.
class AudioAdTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SettingsStore::SetCurrent(store);
        savedWidth = engine::Screen::width;
        savedHeight = engine::Screen::height;
    }
    void TearDown() override {
        engine::Screen::width = savedWidth;
        engine::Screen::height = savedHeight;
        EngineTest::TearDown();
        // The store is withdrawn only after the engine teardown, so code that runs while objects
        // are destroyed still finds it.
        platform::SettingsStore::SetCurrent(nullptr);
    }
    static void AdsOn() { platform::RemoteConfigService::SetRemoteValue("odeeo_show_android", "true"); }

    // A start-up scene with the controller, its canvas and two rectangles at y = 100.
    OdeeoController* StartController(int width = 1080, int height = 1920) {
        // The size is set before the scene is loaded, since the controller picks and moves its
        // logo rectangle from it while starting.
        engine::Screen::width = width;
        engine::Screen::height = height;
        LoadScene("Startup", [](engine::Scene& s) {
            engine::GameObject* canvas = s.CreateObject("LogoCanvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<engine::RectTransform>();
            for (const char* name : {"RectTablet", "RectPhone"}) {
                engine::GameObject* r = s.CreateObject(name);
                r->Transform().SetParent(&canvas->Transform(), false);
                r->AddComponent<engine::RectTransform>();
                // Both rectangles begin at the same height, so a later reading of 100 means not
                // moved and the difference from 100 is the shift.
                r->Transform().SetPosition({0, 100, 0});
            }
            engine::GameObject* o = s.CreateObject("AudioAds");
            auto* c = o->AddComponent<OdeeoController>();
            // The references are filled while the scene is still being built, ahead of the single
            // frame run below.
            c->canvas = canvas->GetComponent<engine::Canvas>();
            c->rectTablet = s.Find("/LogoCanvas/RectTablet")->GetComponent<engine::RectTransform>();
            c->rectPhone = s.Find("/LogoCanvas/RectPhone")->GetComponent<engine::RectTransform>();
        });
        Frames(1);
        return OdeeoController::instance.Get();
    }
    static float RectY(const char* name) {
        return engine::SceneManager::ActiveScene().Find(std::string("/LogoCanvas/") + name)->Transform().Position().y;
    }
    // Runs until the current unit has an ad ready.
    static void UntilAvailable(OdeeoController& c) {
        // A unit exists only after start-up has got far enough, so the pointer is tested before
        // the unit is asked. ASSERT_TRUE needs a function that returns void, which is why the unit
        // is not returned from here.
        ASSERT_TRUE(engine::Loop::RunUntil([&] { return c.AudioAdUnit() && c.AudioAdUnit()->IsAdAvailable(); }, 5));
    }

    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
    int savedWidth = 0, savedHeight = 0;
};

// One screen size with the rectangle expected to be chosen, the one that must stay where it is,
// and the expected change of the chosen one's y.
struct ScreenCase {
    int width, height;
    const char* moved;
    const char* still;
    float shift;
};

// WithParamInterface adds the parameter to a fixture that already derives from the gtest base
// class; TestWithParam would bring in that base a second time.
class AudioAdScreenTest : public AudioAdTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(AudioAdScreenTest, TheLogoRectangleFollowsTheScreenShape) {
    const ScreenCase& c = GetParam();
    OdeeoController* controller = StartController(c.width, c.height);
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->ChosenRect()->GameObject().Name(), c.moved);
    // The shifts in the table are whole numbers, so a difference of up to one unit is accepted.
    // The other rectangle must not have moved at all.
    EXPECT_NEAR(RectY(c.moved), 100 + c.shift, 1.0f);
    EXPECT_FLOAT_EQ(RectY(c.still), 100);
}

// The shift falls as the screen gets taller: a height to width ratio of 1.33 gives 299, 1.6 gives
// 60 and 1.75 gives -74. The last row also fixes the boundary, as 1.75 still takes the tablet
// rectangle, while 1920 / 1080 = 1.78 takes the phone one and leaves it at 100.
INSTANTIATE_TEST_SUITE_P(Screens, AudioAdScreenTest,
                         ::testing::Values(ScreenCase{1080, 1920, "RectPhone", "RectTablet", 0},     // 9:16 phone
                                           ScreenCase{1536, 2048, "RectTablet", "RectPhone", 299},   // 3:4 tablet
                                           ScreenCase{1200, 1920, "RectTablet", "RectPhone", 60},    // 10:16
                                           ScreenCase{1000, 1750, "RectTablet", "RectPhone", -74})); // exactly 1.75

// AdsOn is deliberately not called here. The SDK is initialized all the same, so the switch holds
// back the ad unit and not the SDK.
TEST_F(AudioAdTest, StartUpMakesAUnitOnlyWhenTheRemoteSwitchAllowsIt) {
    StartController();
    EXPECT_EQ(platform::AudioAdSdk::CallCount("Initialize"), 1);
    EXPECT_EQ(platform::AudioAdSdk::LogLevel(), platform::AudioAdLogLevel::Debug);
    engine::Loop::RunFor(2);
    EXPECT_TRUE(platform::AudioAdSdk::IsInitialized());
    EXPECT_EQ(platform::AudioAdSdk::CallCount("CreateAudioAd"), 0);  // the switch reads false until delivered
    EXPECT_FALSE(OdeeoController::instance->AudioAdUnit());
}

TEST_F(AudioAdTest, RemovedAdsMakeNoUnitAndShowNothing) {
    AdsOn();
    // Ads are removed before the controller exists. With the remote switch on, this purchase state
    // is the only thing left that can keep a unit from being made.
    PlayerPrefsManager::RemoveAds();
    OdeeoController* c = StartController();
    engine::Loop::RunFor(2);
    c->ShowAudioAd();
    EXPECT_EQ(platform::AudioAdSdk::CallCount("CreateAudioAd"), 0);
}

TEST_F(AudioAdTest, AnAdPlaysBetweenItsStartAndStopEventsAndANewUnitFollows) {
    AdsOn();
    OdeeoController* c = StartController();
    UntilAvailable(*c);
    // The current unit is kept in a local so that it can be compared with the controller's unit at
    // the end, after the controller has moved on to another one.
    auto unit = c->AudioAdUnit();
    ASSERT_TRUE(unit->Logo());
    EXPECT_EQ(unit->Logo()->position, platform::AudioAdPosition::BottomCenter);
    EXPECT_EQ(unit->Logo()->sizing, platform::AudioAdSizingMethod::Flexible);
    EXPECT_EQ(unit->Logo()->canvas, "LogoCanvas");
    EXPECT_EQ(unit->ActionButton(), std::make_pair(platform::AudioAdActionButton::Mute, 5));

    int started = 0, stopped = 0;
    OdeeoController::AdStartedEvent.Add([&] { ++started; });
    OdeeoController::AdStoppedEvent.Add([&] { ++stopped; });
    c->ShowAudioAd();
    Frames(1);
    EXPECT_TRUE(OdeeoController::IsShowingAd);
    EXPECT_EQ(started, 1);
    c->ShowAudioAd();  // nothing ready while it plays: only a new unit is made
    // The extra 0.1 carries the run past the end of the ad. One stop is expected although
    // ShowAudioAd was called twice, since the second call did not start a second ad.
    engine::Loop::RunFor(platform::AudioAdSdk::Timings().playSeconds + 0.1);
    EXPECT_FALSE(OdeeoController::IsShowingAd);
    EXPECT_EQ(stopped, 1);
    EXPECT_NE(c->AudioAdUnit(), unit);
}

TEST_F(AudioAdTest, ANotReadyAdOnlyMakesANewUnit) {
    AdsOn();
    // Without fill no ad ever becomes ready, so ShowAudioAd has to take its other branch.
    platform::AudioAdSdk::SetFill(false);
    OdeeoController* c = StartController();
    engine::Loop::RunFor(3);
    // The count is read just before the call, because units may already have been made during the
    // three seconds. Only the one extra unit is attributed to ShowAudioAd.
    const int created = platform::AudioAdSdk::CallCount("CreateAudioAd");
    c->ShowAudioAd();
    EXPECT_EQ(platform::AudioAdSdk::CallCount("CreateAudioAd"), created + 1);
    EXPECT_EQ(platform::AudioAdSdk::CallCount("ShowAd"), 0);
    EXPECT_FALSE(OdeeoController::IsShowingAd);
}

TEST_F(AudioAdTest, ASecondControllerRemovesItself) {
    OdeeoController* first = StartController();
    // Loading another scene leaves the first controller alive, as it sits in the persistent scene.
    // The newcomer finds the instance taken and goes away without initializing the SDK again.
    LoadScene("Other", [](engine::Scene& s) { s.CreateObject("More")->AddComponent<OdeeoController>(); });
    Frames(1);
    EXPECT_EQ(OdeeoController::instance.Get(), first);
    EXPECT_EQ(platform::AudioAdSdk::CallCount("Initialize"), 1);
    EXPECT_EQ(engine::SceneManager::PersistentScene().FindComponents<OdeeoController>().size(), 1u);
}

TEST_F(AudioAdTest, TheSuccessScreenPlaysTheAdOnDuePositions) {
    AdsOn();
    OdeeoController* c = StartController();
    // An ad must be ready first; otherwise the success screen would only cause a new unit, and the
    // zero expected for level 8 would prove nothing.
    UntilAvailable(*c);
    PlayerPrefsManager::SetCurrentLevel(8);
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("SuccessScene"));
    Frames(2);
    EXPECT_EQ(platform::AudioAdSdk::CallCount("ShowAd"), 0);
    // The ad left unplayed at level 8 is still there, so the only change between the two loads is
    // the level number: 8 shows nothing, 10 shows one ad.
    PlayerPrefsManager::SetCurrentLevel(10);
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("SuccessScene"));
    Frames(2);
    EXPECT_EQ(platform::AudioAdSdk::CallCount("ShowAd"), 1);
    EXPECT_TRUE(OdeeoController::IsShowingAd);
}

class OdeeoHideTitleTest : public AudioAdTest {
protected:
    // Builds the title and the component that hides it, with or without a LevelBase in the scene.
    // No ad controller is created: the tests drive its static events and flag directly.
    void OpenLevel(bool withLevel) {
        LoadScene(withLevel ? "TitleLevel" : "TitleMenu", [withLevel](engine::Scene& s) {
            engine::GameObject* title = s.CreateObject("Title");
            engine::GameObject* o = s.CreateObject("Hider");
            auto* hider = o->AddComponent<OdeeoHideTitle>();
            // The field is reached by name through the engine's field table. The cast is
            // unchecked, so it must name the field's real type, a Ref to a GameObject.
            engine::FoundField f = engine::FindField(*hider, "_title");
            *static_cast<engine::Ref<engine::GameObject>*>(f.field) = title;
            if (withLevel) s.CreateObject("Level")->AddComponent<TestLevel>();
        });
        // The hider needs this frame to start; the tests raise their events only afterwards.
        Frames(1);
    }
    static bool TitleActive() { return engine::SceneManager::ActiveScene().Find("/Title")->ActiveSelf(); }
};

TEST_F(OdeeoHideTitleTest, TheTitleHidesWhileAnAdPlays) {
    OpenLevel(true);
    OdeeoController::AdStartedEvent.Invoke();
    EXPECT_FALSE(TitleActive());
    OdeeoController::AdStoppedEvent.Invoke();
    EXPECT_TRUE(TitleActive());
}

TEST_F(OdeeoHideTitleTest, ALevelEnteredDuringAnAdStartsWithItsTitleHidden) {
    // The start event is already over when this level opens, so the hider can learn of the ad only
    // from the flag.
    OdeeoController::IsShowingAd = true;
    OpenLevel(true);
    EXPECT_FALSE(TitleActive());
}

// The start event hides the title even without a level; only bringing it back depends on a
// LevelBase being present.
TEST_F(OdeeoHideTitleTest, AnAdEndingWithoutALevelBringsNoTitleBack) {
    OpenLevel(false);
    OdeeoController::AdStartedEvent.Invoke();
    OdeeoController::AdStoppedEvent.Invoke();
    EXPECT_FALSE(TitleActive());
}

}  // namespace
