/*
 * Tests the consent gate from the bottom up: the rules that decide who is asked, the parsing of a
 * geolocation answer, the lookup over settings and two web services, and the popup that depends on
 * them all. The lookup tests talk to a small HTTP server inside the process, so status, body,
 * delay and request count are under the test's control. The gate tests run the engine loop and use
 * the stored Gdpr_Control value, where 1 means cleared, as the lasting result. Because the lookup
 * is configured through environment variables, the fixtures clear these before and after a test.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "platform/ServiceSettings.h"
#include "platform/SettingsStore.h"
#include "platform/sdk/UrlOpener.h"
#include "services/consent/ConsentRules.h"
#include "services/consent/CountryLookup.h"
#include "services/consent/GDPRManager.h"
#include "services/consent/GdprScript.h"
#include "services/consent/GdprTermsAndPrivacyTMPScript.h"
#include "tests/support/EngineFixture.h"

namespace {

// A geolocation service on the loopback interface: "/" answers `body` (after `delayMs`) with
// `status`; every request is counted.
class LoopbackService {
public:
    LoopbackService() {
        server.Get("/", [this](const httplib::Request&, httplib::Response& res) {
            // Counting comes before the delay, so a request whose caller gives up early is still
            // counted.
            ++hits;
            if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
            res.status = status;
            res.set_content(body, "application/json");
        });
        // Binding picks a free port before the listening thread starts, so the port is known by
        // the time Url() can be called. The constructor then waits until the server runs, so that
        // a first request is not refused.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LoopbackService() {
        // Stopping makes listen_after_bind return, which lets the join finish. The order matters:
        // joining first would wait forever, and destroying a thread that was not joined ends the
        // process.
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    // The handler runs on the server's threads while the test reads the count and changes the
    // delay, hence the atomics.
    std::atomic<int> hits{0};
    std::atomic<int> delayMs{0};
    int status = 200;
    std::string body = R"({"country": "DE", "region": "Berlin"})";
};

// Sets a component's reference field by its name. T must be the type the field's Ref really holds,
// because the cast is unchecked; a name that is not found stops here before the null field is
// written through.
template <class T, class V>
void SetField(engine::Component& component, std::string_view name, V value) {
    engine::FoundField f = engine::FindField(component, name);
    ASSERT_TRUE(f) << name;
    *static_cast<engine::Ref<T>*>(f.field) = value;
}

// Settings are environment variables here; each test starts without any.
void ClearCountrySettings() {
    // A value from the machine's own environment would otherwise decide the country in place of
    // the test.
    for (const char* name : {CountryLookup::COUNTRY_SETTING, CountryLookup::REGION_SETTING, CountryLookup::URL_SETTING,
                             CountryLookup::FALLBACK_URL_SETTING})
        unsetenv(name);
    platform::ServiceSettings::Clear();
}

// The state code goes with being asked inside the United States: California gives _US_Ca and
// Virginia _US_Vi, while Texas is not asked and has an empty code. Outside it the code is empty
// even for players who are asked, so an empty code alone does not mean that no consent is needed.
TEST(ConsentRulesTest, EachRuleDecidesWhetherThePlayerIsAsked) {
    struct Case {
        CountryInfo where;
        bool asked;
        const char* state;
    };
    const Case cases[] = {
        {{"DE", "Bavaria", true}, true, ""},      // European Economic Area
        {{"NO", "", true}, true, ""},             // EEA outside the union
        {{"CH", "Zurich", true}, true, ""},       // Switzerland
        {{"GB", "England", true}, true, ""},      // United Kingdom
        {{"US", "California", true}, true, "_US_Ca"},
        {{"US", "Virginia", true}, true, "_US_Vi"},
        {{"US", "Texas", true}, false, ""},
        {{"TR", "Istanbul", true}, false, ""},    // elsewhere
        {{"de", "", true}, false, ""},            // codes are matched exactly
        {{"", "", false}, true, ""},              // unknown: the safe side
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConsentRules::NeedsConsent(c.where), c.asked) << c.where.country << "/" << c.where.region;
        EXPECT_EQ(ConsentRules::UsStateCode(c.where), c.state) << c.where.country << "/" << c.where.region;
    }
}

// A region is required only for the United States, where the rules differ by state. France alone
// is therefore a known answer, but US alone is not. The rejected bodies also include a country
// that is a number, an array in place of an object, and an empty country.
TEST(CountryLookupTest, AnswersWithoutCountryOrUsRegionOrOfTheWrongShapeAreUnknown) {
    EXPECT_TRUE(CountryLookup::Parse(R"({"country":"FR","region":"Normandy"})").known);
    EXPECT_TRUE(CountryLookup::Parse(R"({"country":"FR"})").known);
    const CountryInfo us = CountryLookup::Parse(R"({"country":"US","region":"Virginia"})");
    EXPECT_EQ(us.region, "Virginia");
    for (const char* body : {R"({"country":"US"})", R"({"region":"Texas"})", R"({"country":7})", R"(["DE"])",
                             "not json", "", R"({"country":""})"})
        EXPECT_FALSE(CountryLookup::Parse(body).known) << body;
}

class CountryLookupNetTest : public ::testing::Test {
protected:
    void SetUp() override { ClearCountrySettings(); }
    void TearDown() override { ClearCountrySettings(); }
};

TEST_F(CountryLookupNetTest, TheSettingAnswersWithoutARequestAndTheServicesAnswerInTurn) {
    LoopbackService first;
    LoopbackService second;
    // The two services name different countries, so the result shows which of them answered.
    second.body = R"({"country": "FR", "region": "Normandy"})";

    EXPECT_FALSE(CountryLookup::LookUp().known);  // nothing set: unknown, nothing asked

    setenv(CountryLookup::URL_SETTING, first.Url().c_str(), 1);
    setenv(CountryLookup::FALLBACK_URL_SETTING, second.Url().c_str(), 1);
    EXPECT_EQ(CountryLookup::LookUp().country, "DE");
    // The fallback is left alone as long as the first service gives a usable answer.
    EXPECT_EQ(second.hits, 0);

    first.status = 500;  // the first fails, the second answers
    EXPECT_EQ(CountryLookup::LookUp().country, "FR");
    first.status = 200;
    // The status is good again but the body cannot be parsed, which must lead to the fallback just
    // as the 500 did.
    first.body = "<html>garbled</html>";
    EXPECT_EQ(CountryLookup::LookUp().country, "FR");

    setenv(CountryLookup::COUNTRY_SETTING, "US", 1);
    setenv(CountryLookup::REGION_SETTING, "California", 1);
    // Both addresses are still set, so an unchanged total shows that the country setting wins
    // before any request is sent.
    const int before = first.hits + second.hits;
    const CountryInfo set = CountryLookup::LookUp();
    EXPECT_EQ(set.country, "US");
    EXPECT_EQ(set.region, "California");
    EXPECT_EQ(first.hits + second.hits, before);
}

TEST_F(CountryLookupNetTest, SlowUnreachableAndNonWebAddressesGiveNoAnswer) {
    LoopbackService slow;
    // The answer takes 400 ms against a limit of 100 ms, so the download has to give up while the
    // service is still waiting.
    slow.delayMs = 400;
    EXPECT_FALSE(CountryLookup::Download(slow.Url(), /*timeoutMs=*/100));
    EXPECT_FALSE(CountryLookup::Download("http://127.0.0.1:1/", 500));
    EXPECT_FALSE(CountryLookup::Download("file:///etc/hostname"));
    EXPECT_FALSE(CountryLookup::Download("ftp://127.0.0.1/"));
    slow.delayMs = 0;
    // One byte more than the limit, with the delay removed so that size is the only ground for
    // refusal.
    slow.body = std::string(CountryLookup::MAX_ANSWER_BYTES + 1, ' ');
    EXPECT_FALSE(CountryLookup::Download(slow.Url()));
    // The body is now small and well formed, which leaves the 404 status as the reason for
    // refusing it.
    slow.status = 404;
    slow.body = R"({"country":"DE"})";
    EXPECT_FALSE(CountryLookup::Download(slow.Url()));
}

class GdprGateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        ClearCountrySettings();
        // The store in use is dropped before the engine starts, because a Gdpr_Control of 1 left
        // in it would clear the player before the check.
        platform::SettingsStore::SetCurrent(nullptr);
        testsupport::EngineTest::SetUp();
    }
    void TearDown() override {
        testsupport::EngineTest::TearDown();
        ClearCountrySettings();
        platform::SettingsStore::SetCurrent(nullptr);
    }

    // The start-up object of the gate with its popup; the check begins at the next frame.
    void MakeGate() {
        LoadScene("Start", [this](engine::Scene& scene) {
            engine::GameObject* canvas = scene.CreateObject("GdprCanvas");
            // The canvas stays off while it is put together and is switched on last, when the
            // popup has its button reference and the manager knows both the popup and its
            // background.
            canvas->SetActive(false);
            popupBg = scene.CreateObject("PopupBG");
            popupBg->Transform().SetParent(&canvas->Transform());
            // The background begins hidden, so finding it active later means that the gate has
            // shown it.
            popupBg->SetActive(false);
            engine::GameObject* buttonObject = scene.CreateObject("Accept");
            buttonObject->Transform().SetParent(&popupBg->Transform());
            acceptButton = buttonObject->AddComponent<engine::Button>();
            popup = canvas->AddComponent<GdprScript>();
            engine::GameObject* gate = scene.CreateObject("Gdpr");
            manager = gate->AddComponent<GDPRManager>();
            SetField<GdprScript>(*manager, "GdprCanvas", popup);
            SetField<engine::GameObject>(*manager, "GdprPopupBG", popupBg);
            SetField<engine::Button>(*popup, "button", acceptButton);
            canvas->SetActive(true);
        });
    }
    static void RunFor(double seconds) { engine::Loop::RunFor(seconds); }

    // These objects belong to the scene. A further MakeGate loads a new scene and replaces all
    // four pointers, so copies taken earlier must not be used after it.
    engine::GameObject* popupBg = nullptr;
    engine::Button* acceptButton = nullptr;
    GdprScript* popup = nullptr;
    GDPRManager* manager = nullptr;
};

TEST_F(GdprGateTest, AnAskedPlayerSeesThePopupAfterTheWaitAndAcceptingClearsForGood) {
    setenv(CountryLookup::COUNTRY_SETTING, "US", 1);
    setenv(CountryLookup::REGION_SETTING, "Virginia", 1);
    MakeGate();
    // The two runs enclose the wait: at 2.4 seconds the popup is still hidden, at 2.7 it is up.
    RunFor(2.4);
    EXPECT_FALSE(popupBg->ActiveSelf());
    RunFor(0.3);
    EXPECT_TRUE(popupBg->ActiveSelf());
    EXPECT_EQ(popup->IpCountryCode(), "_US_Vi");
    // Showing the popup marks nothing; the value changes to 1 only through the click below, which
    // also switches off the whole canvas.
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("Gdpr_Control", 0), 0);

    engine::Click(acceptButton->GameObject());
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("Gdpr_Control", 0), 1);
    EXPECT_FALSE(popup->GameObject().ActiveSelf());
}

TEST_F(GdprGateTest, ElsewhereIsClearedSilentlyUnknownIsAskedAndAClearedPlayerIsNeverLookedUp) {
    setenv(CountryLookup::COUNTRY_SETTING, "US", 1);
    setenv(CountryLookup::REGION_SETTING, "Texas", 1);
    MakeGate();
    RunFor(3);
    EXPECT_FALSE(popupBg->ActiveSelf());
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("Gdpr_Control", 0), 1);

    // Cleared: the next launch asks no service at all.
    LoopbackService service;
    // Without the country setting a lookup would have to go to the service, so zero hits can only
    // come from the stored mark.
    ClearCountrySettings();
    setenv(CountryLookup::URL_SETTING, service.Url().c_str(), 1);
    MakeGate();
    RunFor(3);
    EXPECT_EQ(service.hits, 0);
    EXPECT_FALSE(popupBg->ActiveSelf());

    // Not cleared, and the service is down: unknown, so the popup shows and nothing is marked.
    platform::SettingsStore::Current().SetInt("Gdpr_Control", 0);
    service.status = 503;
    MakeGate();
    // The capture starts before the first frame of the new scene, as the check begins there and
    // its log line would be missed otherwise.
    engine::LogCapture log;
    RunFor(3);
    // The request runs on another thread: frames go on until its answer is in.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!popupBg->ActiveSelf() && std::chrono::steady_clock::now() < deadline) engine::Loop::RunFrames(1);
    // No fallback address is set at this point, and the 503 is not tried again, so one request is
    // all there is.
    EXPECT_EQ(service.hits, 1);
    EXPECT_TRUE(popupBg->ActiveSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "i am in ip block"));
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("Gdpr_Control", 0), 0);
}

TEST(GdprLinksTest, OnlyHttpsLinksAreOpened) {
    // Links opened earlier in the process are forgotten first, so the list below holds just what
    // this test opened.
    platform::UrlOpener::Reset();
    EXPECT_TRUE(GdprTermsAndPrivacyTMPScript::OpenLink("https://example.com/privacy"));
    EXPECT_FALSE(GdprTermsAndPrivacyTMPScript::OpenLink("http://example.com/privacy"));
    EXPECT_FALSE(GdprTermsAndPrivacyTMPScript::OpenLink("javascript:alert(1)"));
    ASSERT_EQ(platform::UrlOpener::OpenedUrls().size(), 1u);
    EXPECT_EQ(platform::UrlOpener::OpenedUrls()[0], "https://example.com/privacy");
}

}  // namespace
