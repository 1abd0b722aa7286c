/*
 * Drives the remote configuration chain on the engine loop and checks what the static getters
 * answer at its stages: before registration, once the in-app defaults are in, and after a fetch
 * has been activated. The fixture sets the served values first, a scene component then starts the
 * chain, and the tests step the loop until the stage they want is reached. The service keeps the
 * values and counters, the controller reads them, and the log capture shows how far the chain
 * came. The last test leaves the fixture out and feeds the service from JSON files instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/RemoteConfigService.h"
#include "services/remoteconfig/FirebaseEaryInitializer.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using RC = FirebaseRemoteConfigController;
using platform::RemoteConfigService;

// Must match the text the controller logs. The message can appear before IsReady turns true, so it
// does not mark the end of the chain.
constexpr const char* READY = "RemoteConfig configured and ready!";

class RemoteConfigChainTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The served values differ from what the getters answer without a fetch: 9 against 5, 45
        // against 20, and on against false. A served value in a getter therefore proves that the
        // fetch was activated.
        RemoteConfigService::SetServedValues({{"first_interstitial_level", "9"},
                                              {"interstitial_cap_in_seconds_android", "45"},
                                              {"odeeo_show_android", "on"}});
    }
    // Starts the chain the way the game does: through the start-up component.
    void StartUp() {
        // Loading the scene attaches the component, and the frame after it lets the component
        // start the chain.
        LoadScene("Boot", [](engine::Scene& s) { s.CreateObject("Firebase")->AddComponent<FirebaseEaryInitializer>(); });
        Frames(1);  // Start
    }
    // Serves as a loop condition: the table of defaults is empty until the registration step has
    // run.
    static bool DefaultsRegistered() { return !RemoteConfigService::Defaults().empty(); }
    // Lets the chain end, so that no task is left pending when the engine goes.
    static void Finish() { ASSERT_TRUE(engine::Loop::RunUntil([] { return RC::IsReady; }, 2)); }
    // Constructed before SetUp runs, so it also records what is logged during the start of the
    // chain.
    engine::LogCapture log;
};

TEST_F(RemoteConfigChainTest, ValuesBeforeRegistrationAfterDefaultsAndAfterFetch) {
    // Nothing is registered yet, so the integers come from the defaults coded in the getters. The
    // bool is different: without a value it reads false, although its coded default is true.
    EXPECT_EQ(RC::GetFirstInterstitialLevel(), 5);
    EXPECT_EQ(RC::GetRateLevel(), 4);
    EXPECT_EQ(RC::GetTwitterID(), "");
    EXPECT_FALSE(RC::GetOdeeoShow());

    StartUp();
    // Stops as soon as the defaults appear. Running on for a fixed time could let the fetch
    // finish, and the reads below would then see 9 and 45.
    ASSERT_TRUE(engine::Loop::RunUntil(DefaultsRegistered, 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Initializing Firebase..."));
    EXPECT_EQ(RC::GetFirstInterstitialLevel(), 5);  // the registered default
    // This key is not among the nine registered defaults, so 20 is the getter's own coded default.
    EXPECT_EQ(RC::GetInterstitialCapInSeconds(), 20);
    EXPECT_FALSE(RC::IsReady);

    ASSERT_TRUE(engine::Loop::RunUntil([] { return RC::IsReady; }, 2));
    EXPECT_EQ(RC::GetFirstInterstitialLevel(), 9);
    EXPECT_EQ(RC::GetInterstitialCapInSeconds(), 45);
    EXPECT_TRUE(RC::GetOdeeoShow());
    EXPECT_EQ(RC::GetRateLevel(), 4);  // not fetched: the registered default stays
    EXPECT_EQ(RemoteConfigService::FetchCount(), 1);
    EXPECT_TRUE(platform::AnalyticsRecorder::AnalyticsCollectionEnabled());
}

TEST_F(RemoteConfigChainTest, TheReadyMessageFollowsTheRegistrationOfTheDefaults) {
    bool readyBeforeDefaults = false;
    StartUp();
    // The order has to be watched from inside the condition. Once the loop has stopped, both the
    // message and the defaults may be there, and nothing would tell which came first.
    ASSERT_TRUE(engine::Loop::RunUntil([&] {
        if (log.Contains(engine::LogLevel::Info, READY) && !DefaultsRegistered()) readyBeforeDefaults = true;
        return DefaultsRegistered();
    }, 1));
    EXPECT_FALSE(readyBeforeDefaults);
    // The message is allowed to follow one frame after the registration.
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, READY));
    Finish();
}

TEST_F(RemoteConfigChainTest, RegistersExactlyTheNineInAppDefaults) {
    ::setenv("ZERBIN_TIKTOK_ID", "@someone", 1);
    // The environment variable has to be set before this call, because the registered tiktok_id
    // takes its text from it.
    StartUp();
    ASSERT_TRUE(engine::Loop::RunUntil(DefaultsRegistered, 1));
    // The whole table is compared, so an extra entry fails as well as a missing or changed one.
    const std::map<std::string, std::string> expected{
        {"twitter_id", ""},          {"instagram_id", ""},     {"facebook_id", ""},
        {"facebook_page_id", ""},    {"tiktok_id", "@someone"}, {"first_interstitial_level", "5"},
        {"rate_level_android", "4"}, {"rate_level_ios", "4"},   {"rewarded_bulb_amount", "20"},
    };
    EXPECT_EQ(RemoteConfigService::Defaults(), expected);
    EXPECT_EQ(RC::GetTiktokID(), "@someone");
    ::unsetenv("ZERBIN_TIKTOK_ID");
    Finish();
}

TEST_F(RemoteConfigChainTest, AFailedFetchLeavesTheDefaultsSilently) {
    RemoteConfigService::SetFetchFails(true);
    StartUp();
    // Runs for a fixed time because the expected result is that readiness does not come. The span
    // equals the limit within which a successful chain gets ready in the other tests.
    engine::Loop::RunFor(2);
    EXPECT_FALSE(RC::IsReady);
    EXPECT_EQ(RemoteConfigService::FetchCount(), 1);
    EXPECT_EQ(RemoteConfigService::Info().LastFetchStatus, platform::LastFetchStatus::Failure);
    EXPECT_EQ(RC::GetFirstInterstitialLevel(), 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(RemoteConfigChainTest, UnavailableDependenciesEndTheChainWithAnError) {
    RemoteConfigService::SetDependencyStatus(platform::DependencyStatus::UnavailableOther);
    StartUp();
    engine::Loop::RunFor(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Could not resolve all Firebase dependencies: UnavailableOther"));
    // This line belongs to the step after the dependency check, so its absence shows that the
    // chain stopped before it.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Initializing Firebase..."));
    EXPECT_TRUE(RemoteConfigService::Defaults().empty());
    EXPECT_EQ(RemoteConfigService::FetchCount(), 0);
    EXPECT_EQ(RC::GetRateLevel(), 4);
    EXPECT_EQ(RC::GetTwitterID(), "");
}

TEST_F(RemoteConfigChainTest, ARunTimeValueIsServedFetchedAndActivatedFromNowOn) {
    StartUp();
    RemoteConfigService::SetRemoteValue("rate_level_android", "11");
    // Read without a frame in between: a value set at run time is visible at once, even while the
    // chain is still pending.
    EXPECT_EQ(RC::GetRateLevel(), 11);
    ASSERT_TRUE(engine::Loop::RunUntil([] { return RC::IsReady; }, 2));
    EXPECT_EQ(RC::GetRateLevel(), 11);  // activation of the fetch keeps it
    RemoteConfigService::SetRemoteValue("first_interstitial_level", "3");
    // Replaces the served 9, again without waiting for another fetch.
    EXPECT_EQ(RC::GetFirstInterstitialLevel(), 3);
}

TEST(RemoteConfigFileTest, ServesAJsonObjectOfTextsAndRejectsOtherShapes) {
    // Declared first and so destroyed last. Without the fixture, the values served here are those
    // of the file, not those of SetUp.
    engine::Runtime runtime;
    testsupport::TempDir dir;
    auto write = [&](const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(dir.File(name)) << text;
        return dir.File(name);
    };
    std::string error;
    // Text, number and bool are all accepted as values. They are read back at the end as 8, 6 and
    // true.
    ASSERT_TRUE(RemoteConfigService::LoadServedValuesFile(
        write("ok.json", R"({"rate_level_android": "8", "odeeo_cap_android": 6, "odeeo_show_android": true})"), error));
    for (const auto& [file, text, fragment] :
         {std::tuple{"bad.json", "{\"a\": ", "not valid JSON"}, std::tuple{"list.json", "[1]", "JSON object"},
          std::tuple{"nested.json", "{\"a\": {}}", "key \"a\""},
          // Syntax errors name the line and the column where the parser stopped.
          std::tuple{"colon.json", "{\"a\": \"1\",\n \"b\" \"2\"}", "colon.json:2:8: not valid JSON"},
          std::tuple{"comma.json", "{\n\"a\": \"1\"\n\"b\": \"2\"}", "comma.json:3:3: not valid JSON"}}) {
        // Cleared so that a message left by the previous file cannot satisfy the search.
        error.clear();
        EXPECT_FALSE(RemoteConfigService::LoadServedValuesFile(write(file, text), error));
        EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
    EXPECT_FALSE(RemoteConfigService::LoadServedValuesFile(dir.File("missing.json"), error));
    // The table of the good file is still served after the failures.
    RC::Init();
    ASSERT_TRUE(engine::Loop::RunUntil([] { return RC::IsReady; }, 2));
    EXPECT_EQ(RC::GetRateLevel(), 8);
    EXPECT_EQ(RC::GetOdeeoCap(), 6);
    EXPECT_TRUE(RC::GetOdeeoShow());
}

}  // namespace
