// The ads demo on the simulated ad networks: the start-up scene, the ad-removal gates, the
// rewarded results in the popup, the interval toggles and the loading dots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "demos/ads/DemoUIController.h"
#include "demos/ads/DummyData.h"
#include "demos/ads/InformationPopupController.h"
#include "demos/ads/LoadingTextDotAnimationController.h"
#include "engine/Time.h"
#include "engine/ui/Toggle.h"
#include "platform/AdNetworks.h"
#include "services/ads/AdManager.h"
#include "tests/demos/DemoFixture.h"

namespace {

namespace Demo = DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts;
using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

class AdsDemoTest : public demotest::DemoTest {
protected:
    // Loads the start-up scene and gives it three seconds to move on to "Demo" by itself. The
    // paths used by the tests belong to that second scene, so each test calls this first.
    void StartDemo() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("AdsDemo"));
        Seconds(3);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Demo");
    }
    static Demo::DemoUIController& Controller() {
        return *Object("/DemoUI").GetComponent<Demo::DemoUIController>();
    }
};

TEST_F(AdsDemoTest, StartupOpensTheDemoWithTheFacadeReadyAndAsksForSixtyFrames) {
    StartDemo();
    EXPECT_EQ(engine::Time::targetFrameRate, Demo::DemoUIController::TARGET_FRAME_RATE);
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
    EXPECT_FALSE(Demo::DummyDataContainer::IsAdRemovePurchased);
    // The interstitial test below relies on this starting value: its second request is refused
    // because it comes within 20 seconds of the first.
    EXPECT_EQ(Demo::DummyDataContainer::InterstitialShowInterval, 20);
}

// Follows the gates through buying and revoking. They do not reopen alike: interstitials are
// allowed again at once, while the banner also needs a new show request.
TEST_F(AdsDemoTest, AdRemovalDestroysTheBannerAndClosesTheGatesUntilRevoked) {
    StartDemo();
    Click("/Canvas/ShowBannerButton");
    Seconds(1);
    // The banner has to be up before the purchase, or its absence afterwards would prove nothing.
    ASSERT_TRUE(AdManager::IsBannerViewVisible());

    // No frames are run between this click and the checks, so the removal must take effect within
    // the click itself.
    Click("/Canvas/PurchaseAdRemoveButton");
    EXPECT_FALSE(AdManager::IsBannerViewVisible());
    EXPECT_FALSE(AdManager::ShouldDisplayBannerView());
    EXPECT_FALSE(AdManager::ShouldShowInterstitial());
    Click("/Canvas/ShowBannerButton");
    // The same wait that brought the banner up before the purchase, so one that merely arrived
    // late would be noticed.
    Seconds(1);
    EXPECT_FALSE(AdManager::IsBannerViewVisible());

    Click("/Canvas/RevokeAdRemoveButton");
    EXPECT_TRUE(AdManager::ShouldShowInterstitial());
    Seconds(1);
    EXPECT_FALSE(AdManager::ShouldDisplayBannerView()) << "the banner waits for a new show request";
    Click("/Canvas/ShowBannerButton");
    EXPECT_TRUE(AdManager::ShouldDisplayBannerView());
}

// Runs both buttons, the plain and the async one, through both results, since each has its own way
// of getting the answer to the popup.
TEST_F(AdsDemoTest, EachRewardedResultShowsInThePopupAndFreesItsButton) {
    StartDemo();
    struct Case {
        const char* button;
        bool earns;
        const char* shown;
    };
    for (const Case& c : {Case{"/Canvas/ShowRewardedButton", true, "Rewarded"},
                          Case{"/Canvas/ShowRewardedButton", false, "Cancelled"},
                          Case{"/Canvas/ShowRewardedAsyncButton", false, "Cancelled"},
                          Case{"/Canvas/ShowRewardedAsyncButton", true, "Rewarded"}}) {
        SCOPED_TRACE(std::string(c.button) + " " + c.shown);
        // The result is set on both networks, so the test does not depend on which of them serves
        // the ad.
        for (platform::AdNetwork n : {platform::AdNetwork::Max, platform::AdNetwork::AdMob})
            platform::AdNetworks::SetViewerEarnsReward(n, c.earns);
        Seconds(2);
        Click(c.button);
        EXPECT_FALSE(ButtonAt(c.button).Interactable()) << "disabled while the ad plays";
        Seconds(3);
        EXPECT_TRUE(Object("/InformationPopup/Canvas").ActiveSelf());
        EXPECT_EQ(TextAt("/InformationPopup/Canvas/Panel/Message"), c.shown);
        EXPECT_EQ(TextAt("/InformationPopup/Canvas/Panel/OkButton/Label"), "Ok");
        EXPECT_TRUE(ButtonAt(c.button).Interactable());
        // The popup must be closed in each round. If it stayed open, the next case would find it
        // active without a new result having opened it.
        Click("/InformationPopup/Canvas/Panel/OkButton");
        EXPECT_FALSE(Object("/InformationPopup/Canvas").ActiveSelf());
    }
}

TEST_F(AdsDemoTest, InterstitialButtonsWaitForTheirAnswer) {
    StartDemo();
    Click("/Canvas/ShowInterstitialButton");
    EXPECT_FALSE(ButtonAt("/Canvas/ShowInterstitialButton").Interactable());
    // Long enough for the ad to end and free the button, yet well under the 20 second interval, so
    // the next request is still too early.
    Seconds(5);
    EXPECT_TRUE(ButtonAt("/Canvas/ShowInterstitialButton").Interactable());
    // Refused at once by the 20 s interval: the answer comes and frees the button.
    Click("/Canvas/ShowInterstitialAsyncButton");
    Seconds(0.1);
    EXPECT_TRUE(ButtonAt("/Canvas/ShowInterstitialAsyncButton").Interactable());
}

TEST_F(AdsDemoTest, OnlyATogglePutOnPicksTheInterval) {
    StartDemo();
    engine::Toggle& ten = *Object("/Canvas/Interval10Toggle").GetComponent<engine::Toggle>();
    Click("/Canvas/Interval10Toggle");
    // Makes sure the first click switched the toggle on, because the last click of the test counts
    // on switching it off.
    ASSERT_TRUE(ten.IsOn());
    EXPECT_EQ(Demo::DummyDataContainer::InterstitialShowInterval, 10);
    Click("/Canvas/Interval30Toggle");
    EXPECT_EQ(Demo::DummyDataContainer::InterstitialShowInterval, 30);
    // The 10 toggle is still on, since choosing 30 did not clear it. This click therefore reports
    // "off", and a handler that ignored the new state would set the interval back to 10.
    Click("/Canvas/Interval10Toggle");  // turned off
    EXPECT_EQ(Demo::DummyDataContainer::InterstitialShowInterval, 30);
}

TEST_F(AdsDemoTest, SecondPopupRemovesItself) {
    StartDemo();
    Demo::InformationPopupController* first = Demo::InformationPopupController::Instance();
    ASSERT_NE(first, nullptr);
    // Held through a Ref because the copy destroys itself: the Ref then tests false, where a plain
    // pointer would dangle.
    engine::Ref<engine::GameObject> copy(engine::Instantiate(Object("/InformationPopup")));
    Seconds(0.05);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Demo::InformationPopupController::Instance(), first);
}

// A scene of its own with a controller of `dots` labels, 0.4 s apart, started through Init.
class DotTest : public demotest::DemoTest {
protected:
    // Puts back the content directory, which is shared by the whole process. MakeDots fills in the
    // saved path, so every test on this fixture has to call it.
    void TearDown() override {
        platform::SetContentDirectory(_previousContent);
        DemoTest::TearDown();
    }
    // Writes a small scene file, loads it, starts the animation and returns the labels in dot
    // order. For three dots the list in the file reads [/Dot0, /Dot1, /Dot2]; for none it is an
    // empty list.
    std::vector<engine::TextLabel*> MakeDots(int dots) {
        // Must be read before the next line replaces it.
        _previousContent = platform::ContentDirectory();
        platform::SetContentDirectory(content.Path());
        std::string yaml = "objects:\n  - name: Dots\n    components:\n"
                           "      - type: LoadingTextDotAnimationController\n        _loadingDotTexts: [";
        for (int i = 0; i < dots; ++i) yaml += (i ? ", /Dot" : "/Dot") + std::to_string(i);
        yaml += "]\n";
        for (int i = 0; i < dots; ++i)
            yaml += "  - name: Dot" + std::to_string(i) + "\n    components:\n      - type: TextLabel\n";
        // An output stream does not create missing folders, so the scenes folder has to exist
        // first.
        std::filesystem::create_directories(content.File("scenes"));
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the scene is loaded.
        std::ofstream(content.File("scenes/Dots.yaml")) << yaml;
        EXPECT_TRUE(engine::SceneManager::LoadSceneImmediate("Dots"));
        // Comes after the load, because the controller to be started is part of the scene.
        Demo::LoadingTextDotAnimationController::Init();
        std::vector<engine::TextLabel*> labels;
        for (int i = 0; i < dots; ++i)
            labels.push_back(Object("/Dot" + std::to_string(i)).GetComponent<engine::TextLabel>());
        return labels;
    }
    // Returns the state of all the dots at once, so a comparison also catches a second dot left
    // on.
    static std::vector<bool> Shown(const std::vector<engine::TextLabel*>& labels) {
        std::vector<bool> out;
        for (auto* l : labels) out.push_back(l->Enabled());
        return out;
    }

    testsupport::TempDir content;
    std::string _previousContent;
};

// Each wait is 0.41 * 60 = 24.6, cut to 24 plus 1, so 25 frames or about 0.417 s, just past one
// 0.4 s step. After three waits 1.25 s have gone by, which is past the third step at 1.2 s and
// short of the fourth at 1.6 s.
TEST_F(DotTest, OneDotAtATimeRoundAndRound) {
    std::vector<engine::TextLabel*> dots = MakeDots(3);
    EXPECT_EQ(Shown(dots), (std::vector<bool>{true, false, false}));
    Seconds(0.41);
    EXPECT_EQ(Shown(dots), (std::vector<bool>{false, true, false}));
    Seconds(0.41);
    EXPECT_EQ(Shown(dots), (std::vector<bool>{false, false, true}));
    Seconds(0.41);
    EXPECT_EQ(Shown(dots), (std::vector<bool>{true, false, false}));
}

// With an empty list there is no next dot to work out. The test passes by getting through two
// seconds of frames without an error.
TEST_F(DotTest, WithoutDotsTheRoutineOnlyWaits) {
    MakeDots(0);
    Seconds(2);
    SUCCEED();
}

}  // namespace
