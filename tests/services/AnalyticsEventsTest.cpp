/*
 * Sends events through FirebaseEventController and checks what reaches AnalyticsRecorder, in its
 * memory and in its events file. The recorder is reached through static calls, so its state is
 * shared by everything a test does, and the expected counts depend on it being empty at the start.
 * Times come from the engine clock, which the tests move forward by running the loop.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "services/analytics/FirebaseEventController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using platform::AnalyticsRecorder;
using P = FirebaseEventController::Parameter;

class AnalyticsEventsTest : public testsupport::EngineTest {
protected:
    static std::vector<platform::RecordedEvent> Events() { return AnalyticsRecorder::AnalyticsEvents(); }
    static std::vector<nlohmann::json> ReadLines(const std::string& path) {
        std::ifstream in(path);
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) {
            // With exceptions turned off, a malformed line gives a discarded value. It is reported
            // with its text and still added, so indexes keep matching line numbers.
            nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << line;
            lines.push_back(j);
        }
        return lines;
    }
};

TEST_F(AnalyticsEventsTest, NamesAndParametersAreSentAsGiven) {
    FirebaseEventController::SendFirebaseEvent("c_exit_popup_yes");
    FirebaseEventController::SendFirebaseEvent("c_exit_popup_yes", {P("level", "007")});
    // A key from FirebaseEventKeys must arrive with its own spelling as the event name.
    FirebaseEventController::SendFirebaseEvent(FirebaseEventKeys::c_Rewarded_Global);
    FirebaseEventController::SendFirebaseEvent(FirebaseEventKeys::c_Rewarded_ShopClose, {P("type", "Shopclose")});
    const auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "c_exit_popup_yes");
    EXPECT_TRUE(events[0].params.empty());
    EXPECT_EQ(events[1].params, std::vector<P>{P("level", "007")});
    EXPECT_EQ(events[2].name, "c_Rewarded_Global");
    EXPECT_EQ(events[3].name, "c_Rewarded_ShopClose");
    EXPECT_TRUE(AnalyticsRecorder::WasSent("c_Rewarded_ShopClose", {{"type", "Shopclose"}}));
    // The name alone is not a match: the same event with another type value must not be found.
    EXPECT_FALSE(AnalyticsRecorder::WasSent("c_Rewarded_ShopClose", {{"type", "Gameplay"}}));
}

TEST_F(AnalyticsEventsTest, LevelStartPairCarriesIntegersAndAThreeDigitName) {
    // The position is padded to at least three digits and never cut: 7 gives 007, 250 stays as it
    // is and 1250 keeps four digits. The id appears only in the parameters.
    for (auto [position, id, name] : {std::tuple{7, 12, "c_StartLevel_007"}, std::tuple{250, 3, "c_StartLevel_250"},
                                      std::tuple{1250, 1, "c_StartLevel_1250"}}) {
        // Each pass adds two events, so without the reset the count of 2 would fail from the
        // second pass on.
        AnalyticsRecorder::Reset();
        FirebaseEventController::SendLevelStartedEvent(position, id);
        const auto events = Events();
        ASSERT_EQ(events.size(), 2u);
        const std::vector<P> params{P("level", position), P("level_name", id)};
        EXPECT_EQ(events[0].name, name);
        EXPECT_EQ(events[0].params, params);
        EXPECT_EQ(events[1].name, "level_start");
        EXPECT_EQ(events[1].params, params);
        // The expected parameters are built the same way as the sent ones, so equality would not
        // reveal a change of stored type. This checks the integer alternative itself.
        EXPECT_TRUE(std::holds_alternative<std::int64_t>(events[0].params[0].Value));
    }
}

TEST_F(AnalyticsEventsTest, AFailingServiceIsLoggedWithTheEventNameAndDoesNotEscape) {
    engine::LogCapture log;
    // From here on each send fails inside the recorder, and the controller has to turn that into a
    // log entry.
    AnalyticsRecorder::SetLogEventFails(true);
    EXPECT_NO_THROW(FirebaseEventController::SendFirebaseEvent("c_hint", {P("level", "004")}));
    EXPECT_NO_THROW(FirebaseEventController::SendLevelStartedEvent(4, 4));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Firebase EventLog Error... c_hint"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Firebase EventLog Error... c_StartLevel_004"));
    // The second event of the pair is logged as well, so a failure of the first must not skip it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Firebase EventLog Error... level_start"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(AnalyticsEventsTest, EventsFileGetsOneWellFormedJsonLinePerEventAndKeepsWhatWasThere) {
    testsupport::TempDir dir;
    const std::string path = dir.File("events.jsonl");
    // A line written beforehand shows that opening the events file appends and does not truncate.
    std::ofstream(path) << R"({"t": 0, "name": "earlier", "params": {}})" << '\n';
    std::string error;
    ASSERT_TRUE(AnalyticsRecorder::OpenEventsFile(path, error)) << error;

    // Moves the clock on, so that a correct time can be told from a zero one.
    engine::Loop::RunFor(0.5);
    // The value holds double quotes, which JSON has to escape, and a two-byte UTF-8 letter; both
    // must come back unchanged.
    FirebaseEventController::SendFirebaseEvent("c_buy_custumization_item",
                                               {P("character_category_item", "Jenny_Hat_\"Red\" \xc3\xa9")});
    FirebaseEventController::SendLevelStartedEvent(7, 12);
    AnalyticsRecorder::TrackAttributionEvent("abc123");

    const auto lines = ReadLines(path);
    // One earlier line, one custom event, two from the level start and one attribution event make
    // five.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["name"], "earlier");
    EXPECT_EQ(lines[1]["name"], "c_buy_custumization_item");
    EXPECT_EQ(lines[1]["params"]["character_category_item"], "Jenny_Hat_\"Red\" \xc3\xa9");
    // The loop has not run since the send, so the clock is compared directly, with a small
    // tolerance for the number's trip through text.
    EXPECT_NEAR(lines[1]["t"].get<double>(), engine::Time::realtimeSinceStartup, 1e-9);
    EXPECT_GE(lines[1]["t"].get<double>(), 0.5);
    EXPECT_EQ(lines[2]["name"], "c_StartLevel_007");
    EXPECT_EQ(lines[2]["params"]["level"], 7);
    EXPECT_EQ(lines[2]["params"]["level_name"], 12);
    EXPECT_EQ(lines[3]["name"], "level_start");
    EXPECT_EQ(lines[4]["name"], "abc123");
    EXPECT_TRUE(lines[4]["params"].is_object() && lines[4]["params"].empty());
    // The size of a JSON object is its number of keys, here t, name and params, so no line may
    // carry extra fields.
    for (const auto& line : lines) EXPECT_EQ(line.size(), 3u);
    // Attribution events are kept apart in memory.
    EXPECT_EQ(Events().size(), 3u);
    EXPECT_EQ(AnalyticsRecorder::AttributionEvents().size(), 1u);
}

TEST_F(AnalyticsEventsTest, QueriesCountOnlyEventsSentSinceTheGivenTime) {
    FirebaseEventController::SendFirebaseEvent("c_skip_level", {P("level", "003")});
    engine::Loop::RunFor(1);
    // The loop does not run between this reading and the next send, so the 004 event can carry a
    // time equal to the mark. The query must therefore include its lower bound, while the 003
    // event lies a second before it.
    const double mark = engine::Time::realtimeSinceStartup;
    EXPECT_FALSE(AnalyticsRecorder::WasSent("c_skip_level", {}, mark));
    FirebaseEventController::SendFirebaseEvent("c_skip_level", {P("level", "004")});
    EXPECT_TRUE(AnalyticsRecorder::WasSent("c_skip_level", {{"level", "004"}}, mark));
    EXPECT_FALSE(AnalyticsRecorder::WasSent("c_skip_level", {{"level", "003"}}, mark));
    EXPECT_EQ(AnalyticsRecorder::DescribeSince(mark).size(), 1u);
}

TEST_F(AnalyticsEventsTest, AnUnopenableEventsFileIsAClearError) {
    std::string error;
    // The parent directory does not exist, so the file cannot be created, and the message has to
    // contain the full path.
    EXPECT_FALSE(AnalyticsRecorder::OpenEventsFile("/nonexistent-dir/x/events.jsonl", error));
    EXPECT_NE(error.find("/nonexistent-dir/x/events.jsonl"), std::string::npos);
}

}  // namespace
