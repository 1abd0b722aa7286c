/*
 * Checks how the controller starts the social SDK, by comparing the counts kept by
 * AnalyticsRecorder with the number of times the controller's own event is raised. The fixture
 * adds its counter to that static event before a scene with the controller is loaded, so nothing
 * raised during start-up is missed. The tests cover a successful start, a failed one and a
 * duplicate controller.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "services/social/FacebookController.h"
#include "tests/support/EngineFixture.h"

using platform::AnalyticsRecorder;

class FacebookControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The event outlives a test, so it is emptied here and again in TearDown; a handler left
        // behind would point at a destroyed fixture.
        FacebookController::onFacebookInitialized.Clear();
        FacebookController::onFacebookInitialized.Add([this] { ++initializedRaised; });
    }
    void TearDown() override {
        FacebookController::onFacebookInitialized.Clear();
        EngineTest::TearDown();
    }
    void StartUp() {
        LoadScene("Boot", [](engine::Scene& s) { s.CreateObject("Facebook")->AddComponent<FacebookController>(); });
        Frames(3);
    }
    int initializedRaised = 0;
};

TEST_F(FacebookControllerTest, AStartedSdkIsToldOfTheActivationAndReportedInitialized) {
    StartUp();
    EXPECT_TRUE(AnalyticsRecorder::IsSocialInitialized());
    EXPECT_EQ(AnalyticsRecorder::SocialInitializeCount(), 1);
    EXPECT_EQ(AnalyticsRecorder::AppActivationCount(), 1);
    EXPECT_EQ(initializedRaised, 1);
    // Already initialized: a second start-up only activates.
    FacebookController::Instance()->InitializeFacebookSdk();
    EXPECT_EQ(AnalyticsRecorder::SocialInitializeCount(), 1);
    EXPECT_EQ(AnalyticsRecorder::AppActivationCount(), 2);
    EXPECT_EQ(initializedRaised, 2);
}

TEST_F(FacebookControllerTest, AFailedStartUpIsNotReportedAsInitialized) {
    // This has to be set before the scene loads, because the controller starts the SDK by itself
    // in the first frames.
    AnalyticsRecorder::SetSocialInitFails(true);
    StartUp();
    EXPECT_EQ(AnalyticsRecorder::SocialInitializeCount(), 1);
    EXPECT_FALSE(AnalyticsRecorder::IsSocialInitialized());
    EXPECT_EQ(AnalyticsRecorder::AppActivationCount(), 0);
    EXPECT_EQ(initializedRaised, 0);
}

TEST_F(FacebookControllerTest, ASecondControllerRemovesItsObject) {
    StartUp();
    FacebookController* first = FacebookController::Instance();
    // The Ref reads as false once its object is destroyed, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> second(engine::SceneManager::ActiveScene().CreateObject("Facebook2"));
    second->AddComponent<FacebookController>();
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(FacebookController::Instance(), first);
    EXPECT_EQ(AnalyticsRecorder::SocialInitializeCount(), 1);
}
