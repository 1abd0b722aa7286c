/*
 * Drives the set-up that takes a remote values file and an events file, then checks the result
 * through the remote config and analytics controllers. Each test writes its input into a temporary
 * directory and makes that the data directory before the set-up call. One test reads the events
 * file back, the other looks at the returned error text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "platform/Paths.h"
#include "platform/ServiceSettings.h"
#include "platform/sdk/ServiceStandIns.h"
#include "services/analytics/FirebaseEventController.h"
#include "services/remoteconfig/FirebaseEaryInitializer.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using RC = FirebaseRemoteConfigController;

class AnalyticsCommandLineTest : public testsupport::EngineTest {
protected:
    // The data directory and the service settings are reached through static calls and would
    // outlast the fixture, so they are put back after each test.
    void TearDown() override {
        platform::ServiceSettings::Clear();
        platform::SetDataDirectory("");  // back to the default
        EngineTest::TearDown();
    }
    testsupport::TempDir dir;
};

// What a run with --remote-config and --events does: fetched values take effect and every
// event is a JSON line of the file.
TEST_F(AnalyticsCommandLineTest, FetchedValuesTakeEffectAndEventsAreWrittenAsJsonLines) {
    platform::SetDataDirectory(dir.Path());
    // The unnamed stream is destroyed at the semicolon, which flushes and closes the file before
    // the set-up call reads it.
    std::ofstream(dir.File("settings.json")) << R"({"ZERBIN_INSTAGRAM_ID": "the.account"})";
    // Both values are strings; the getters below must turn "6" into the number 6 and "yes" into
    // true.
    std::ofstream(dir.File("remote.json")) << R"({"rate_level_android": "6", "odeeo_show_android": "yes"})";
    std::string error;
    ASSERT_TRUE(platform::ConfigureServicesFromCommandLine(dir.File("remote.json"), dir.File("events.jsonl"), error))
        << error;

    LoadScene("Boot", [](engine::Scene& s) { s.CreateObject("Firebase")->AddComponent<FirebaseEaryInitializer>(); });
    // Readiness comes while the loop runs, so the getters may only be checked after this wait.
    ASSERT_TRUE(engine::Loop::RunUntil([] { return RC::IsReady; }, 2));
    EXPECT_EQ(RC::GetRateLevel(), 6);
    EXPECT_TRUE(RC::GetOdeeoShow());
    EXPECT_EQ(RC::GetInstagramID(), "the.account");  // registered default from the settings file

    FirebaseEventController::SendLevelStartedEvent(3, 17);
    FirebaseEventController::SendFirebaseEvent("c_start_level", {{"level", "003"}, {"total_bulb", "050"}});
    std::ifstream in(dir.File("events.jsonl"));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // The level start call writes two events and the direct call one, so the directly sent event
    // is at index 2.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "c_StartLevel_003");
    // The time is copied from the line itself, so the comparison fixes the exact keys, name and
    // parameters whatever the clock said.
    EXPECT_EQ(lines[2], (nlohmann::json{{"t", lines[2]["t"]},
                                        {"name", "c_start_level"},
                                        {"params", {{"level", "003"}, {"total_bulb", "050"}}}}));
    EXPECT_GT(lines[2]["t"].get<double>(), 0);
}

TEST_F(AnalyticsCommandLineTest, UnreadableFilesAreReportedByName) {
    platform::SetDataDirectory(dir.Path());
    std::ofstream(dir.File("remote.json")) << "not json";
    std::string error;
    // Both paths are bad in one call, and the error must name both, so a failure on the first must
    // not hide the second.
    EXPECT_FALSE(platform::ConfigureServicesFromCommandLine(dir.File("remote.json"), dir.Path() + "/no/such/events",
                                                            error));
    EXPECT_NE(error.find("remote.json"), std::string::npos) << error;
    EXPECT_NE(error.find("no/such/events"), std::string::npos) << error;
}

}  // namespace
