// Finding a key's slot: the chosen language, the fallback, missing keys and unsupported
// languages; the application language and the culture it sets.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "localization/ILanguageChangeListener.h"
#include "tests/localization/LocalizationFixture.h"

namespace l10ntest {
namespace {

using engine::LogLevel;
using L = CustomSystemLanguage;

// One lookup and its expected outcome. Without a requested language the application language
// decides; logLevel is compared only when a log text is given.
struct LookupCase {
    const char* name;
    const char* key;
    std::optional<L> requested;
    L appLanguage;
    const char* text;
    // The language reported with the text, which is not always the one the text is written in: see
    // UnsupportedRequested.
    L language;
    LogLevel logLevel;
    const char* log;  // "" for no log
};

// Each row runs in a fixture of its own, with a newly built content folder.
class LookupTable : public LocalizationTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupTable, GivesTheSlotAndItsLanguage) {
    const LookupCase& c = GetParam();
    UseLanguage(c.appLanguage);
    // Loads the asset before capturing starts, so the log check covers just the lookup.
    LocalizationManager::LocalizationInfoAsset();
    engine::LogCapture logs;
    Core::LocalizedString s = LocalizationManager::GetTranslation(c.key, c.requested);
    EXPECT_EQ(s.Translation, c.text);
    EXPECT_EQ(s.Language, c.language);
    if (std::string(c.log).empty()) {
        // Stricter than finding no error: a message of any level fails the row.
        EXPECT_TRUE(logs.Entries().empty());
    } else {
        // Exactly one message is expected, and the entry is read by index next, so a wrong count
        // has to stop the test here.
        ASSERT_EQ(logs.Entries().size(), 1u);
        EXPECT_EQ(logs.Entries()[0].level, c.logLevel);
        EXPECT_EQ(logs.Entries()[0].message, c.log);
    }
}

// An unsupported language is treated differently by where it comes from. When requested, it is
// logged and still reported as Greek beside the English text; when saved, it is replaced quietly
// and reported as English. An empty slot falls back without a log. PICTURE's Turkish slot has a
// sprite but no text and so counts as filled, giving an empty text marked Turkish. Hugarian is
// supported, but its slot is empty in this table.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookupTable,
    ::testing::Values(
        LookupCase{"Requested", "GREETING", L::Turkish, L::English, "Merhaba", L::Turkish, LogLevel::Info, ""},
        LookupCase{"AppLanguage", "GREETING", std::nullopt, L::German, "Hallo", L::German, LogLevel::Info, ""},
        LookupCase{"ArabicUnderOlderColumnName", "GREETING", L::Arabic, L::English, "مرحبا", L::Arabic,
                   LogLevel::Info, ""},
        LookupCase{"EmptySlotFallsBack", "ONLY_EN", L::Turkish, L::English, "Only English", L::English,
                   LogLevel::Info, ""},
        LookupCase{"EmptyAppLanguageSlot", "ONLY_EN", std::nullopt, L::German, "Only English", L::English,
                   LogLevel::Info, ""},
        LookupCase{"UnsupportedRequested", "GREETING", L::Greek, L::Turkish, "Hello", L::Greek, LogLevel::Info,
                   "Language isn't supported, fallback language will be used --> English"},
        LookupCase{"UnsupportedSaved", "GREETING", std::nullopt, L::Greek, "Hello", L::English, LogLevel::Info, ""},
        LookupCase{"MissingKey", "NOPE", L::Turkish, L::English, "", L::English, LogLevel::Error,
                   "There is no such key! --> NOPE"},
        LookupCase{"EmptyKey", "", L::Turkish, L::English, "", L::English, LogLevel::Error, "Key cannot be null!"},
        LookupCase{"NoTextAnywhere", "NO_TEXT", L::Turkish, L::English, "", L::English, LogLevel::Info, ""},
        LookupCase{"ObjectOnlySlotIsNotEmpty", "PICTURE", L::Turkish, L::English, "", L::Turkish,
                   LogLevel::Info, ""},
        LookupCase{"Hugarian", "GREETING", L::Hugarian, L::English, "Hello", L::English, LogLevel::Info, ""},
        LookupCase{"KeysAreCaseSensitive", "greeting", L::English, L::English, "", L::English, LogLevel::Error,
                   "There is no such key! --> greeting"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// A missing key gives references to the shared Empty objects and not null, so callers can read the
// result without a check. The addresses are compared to prove it.
TEST_F(LocalizationTest, MissingKeyGivesTheEmptyPhraseAndSlot) {
    Core::LocalizationInfoAsset::PhraseInfo* phrase = nullptr;
    auto& slot = LocalizationManager::GetTranslationInfo("NOPE", phrase);
    EXPECT_EQ(phrase, &Core::LocalizationInfoAsset::PhraseInfo::Empty);
    EXPECT_EQ(&slot, &Core::LocalizationInfoAsset::TranslationInfo::Empty);
    EXPECT_TRUE(slot.IsEmpty());
}

// Asking whether a key exists is the quiet way to test for one, since looking up a missing key
// logs an error.
TEST_F(LocalizationTest, ContainsKeyLogsNothing) {
    auto& asset = LocalizationManager::LocalizationInfoAsset();
    engine::LogCapture logs;
    EXPECT_TRUE(asset.ContainsKey("GREETING"));
    EXPECT_FALSE(asset.ContainsKey("NOPE"));
    EXPECT_TRUE(logs.Entries().empty());
    auto keys = asset.PhraseInfoDictKeys();
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->front(), "GREETING");
    // The fixture's table has nine keys. NO_TEXT counts although its texts are empty; the header
    // and the comment line don't.
    EXPECT_EQ(keys->size(), 9u);
}

// An object is returned only when it has the type asked for. The Turkish slot holds a Sprite, so
// asking for a Material gives nothing.
TEST_F(LocalizationTest, ObjectsOfSlotsAreTyped) {
    UseLanguage(L::Turkish);
    auto sprite = LocalizationManager::GetLocalizedAsset<engine::Sprite>("PICTURE");
    ASSERT_TRUE(sprite.Asset);
    EXPECT_EQ(sprite.Asset->Name(), "flag");
    EXPECT_EQ(sprite.Language, L::Turkish);
    EXPECT_FALSE(LocalizationManager::GetLocalizedAsset<engine::Material>("PICTURE").Asset);
    // A requested language's slot is used as it is: the English slot has no object.
    EXPECT_FALSE(LocalizationManager::GetLocalizedAsset<engine::Sprite>("PICTURE", L::English).Asset);
    Core::LocalizationInfoAsset::PhraseInfo* phrase = nullptr;
    auto& slot = LocalizationManager::GetTranslationInfo("PICTURE", phrase, L::Turkish);
    // These are ready-made descriptions with their own labels and quotes, not the bare name and
    // type.
    EXPECT_EQ(slot.AssetName(), "Name: \"flag\"");
    EXPECT_EQ(slot.AssetType(), "Type: \"Sprite\"");
}

// No load function is set here. The language is then English even though the fallback was just
// changed to Turkish, so the two settings must not be mixed up.
TEST_F(LocalizationTest, WithoutALoadFunctionTheLanguageIsEnglishWhateverTheFallback) {
    auto& asset = LocalizationManager::LocalizationInfoAsset();
    asset.SetFallbackLanguage(L::Turkish);
    EXPECT_EQ(asset.AppLanguage(), L::English);
    EXPECT_EQ(engine::Culture::CurrentName(), "en-US");
}

TEST_F(LocalizationTest, EveryReadSetsTheCultureOfTheLanguage) {
    UseLanguage(L::Turkish);
    auto& asset = LocalizationManager::LocalizationInfoAsset();
    // Sets a wrong culture on purpose, to show that the next read of the language corrects it.
    engine::Culture::SetCurrentName("de-DE");
    EXPECT_EQ(asset.AppLanguage(), L::Turkish);
    EXPECT_EQ(engine::Culture::CurrentName(), "tr-TR");
    // Changed behind the manager's back. The language isn't cached, so the next read sees the new
    // value and switches the culture with it.
    saved = L::ChineseSimplified;
    EXPECT_EQ(asset.AppLanguage(), L::ChineseSimplified);
    EXPECT_EQ(engine::Culture::CurrentName(), "zh-CHS");
    // The culture's name zh-CHS is not what ICU is given; the table keeps a separate locale id for
    // it.
    EXPECT_EQ(LocalizationManager::GetCultureInfo()->IcuLocaleId(), "zh_Hans_CN");
}

// Reading an unsupported language must not overwrite the player's choice. Greek stays saved and
// the save function isn't called, while the game runs in English with the English culture.
TEST_F(LocalizationTest, AnUnsupportedSavedLanguageReadsAsTheFallbackAndStaysSaved) {
    UseLanguage(L::Greek);
    engine::Culture::SetCurrentName("tr-TR");
    EXPECT_EQ(LocalizationManager::LocalizationInfoAsset().AppLanguage(), L::English);
    EXPECT_EQ(engine::Culture::CurrentName(), "en-US");
    EXPECT_EQ(saved, L::Greek);
    EXPECT_EQ(saves, 0);
}

// A listener that is not a component, writing into a list shared with the LanguageSet handler so
// that the order of the two can be compared. The list must be set before the listener is notified.
struct Recorder : Core::ILanguageChangeListener {
    std::vector<std::string>* order = nullptr;
    void OnLanguageChanged() override { order->push_back("listener"); }
};

// A listener that is also a component and so can be destroyed with its object while it is still
// registered.
struct ListenerComponent : engine::Component, Core::ILanguageChangeListener {
    ZERBIN_COMPONENT(ListenerComponent)
public:
    int calls = 0;
    void OnLanguageChanged() override { ++calls; }
};

// Fixes the order of a language change: listeners are refreshed first and LanguageSet follows, so
// its handlers find texts that are already up to date.
TEST_F(LocalizationTest, SettingTheLanguageSavesRefreshesListenersThenRaisesLanguageSet) {
    UseLanguage(L::English);
    auto& asset = LocalizationManager::LocalizationInfoAsset();
    std::vector<std::string> order;
    Recorder recorder;
    recorder.order = &order;
    asset.LanguageChangeListeners().Add(recorder);
    std::vector<L> raised;
    LocalizationManager::LanguageSet.Add([&](L l) {
        order.push_back("LanguageSet");
        raised.push_back(l);
    });

    asset.SetAppLanguage(L::Turkish);
    EXPECT_EQ(saved, L::Turkish);
    EXPECT_EQ(engine::Culture::CurrentName(), "tr-TR");
    EXPECT_EQ(order, (std::vector<std::string>{"listener", "LanguageSet"}));
    EXPECT_EQ(raised, std::vector<L>{L::Turkish});

    // The same language again is not skipped.
    asset.SetAppLanguage(L::Turkish);
    // Setting the same language twice saves twice and raises the event twice. Code that reacts to
    // LanguageSet can't take it as proof that the language changed.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(raised.size(), 2u);
}

// The choice and its effect part ways here: Greek is what gets saved, while the event, the culture
// and later lookups all go by English.
TEST_F(LocalizationTest, SettingAnUnsupportedLanguageSavesItAndReportsTheFallback) {
    UseLanguage(L::English);
    auto& asset = LocalizationManager::LocalizationInfoAsset();
    std::vector<L> raised;
    LocalizationManager::LanguageSet.Add([&](L l) { raised.push_back(l); });
    engine::LogCapture logs;
    asset.SetAppLanguage(L::Greek);
    EXPECT_EQ(saved, L::Greek);
    // Setting an unsupported language logs an error, because the culture table has no row for it
    // and its default one is used.
    EXPECT_TRUE(logs.Contains(LogLevel::Error,
                              "GetCultureInfoItem() --> Requested language (Greek) doesn't exist! Returning default one."));
    EXPECT_EQ(engine::Culture::CurrentName(), "en-US");
    EXPECT_EQ(raised, std::vector<L>{L::English});
    EXPECT_EQ(LocalizationManager::GetTranslation("GREETING").Translation, "Hello");
}

TEST_F(LocalizationTest, DestroyedListenerComponentsAreSkipped) {
    UseLanguage(L::English);
    LoadScene("Listeners", [](engine::Scene&) {});
    auto& asset = LocalizationManager::LocalizationInfoAsset();
    auto* o = engine::SceneManager::ActiveScene().CreateObject("L");
    auto* alive = o->AddComponent<ListenerComponent>();
    auto* gone = engine::SceneManager::ActiveScene().CreateObject("G")->AddComponent<ListenerComponent>();
    asset.LanguageChangeListeners().Add(*alive);
    // Added a second time on purpose. The list keeps a listener once, which is why the count below
    // is 2 after three calls and why the component is called once.
    asset.LanguageChangeListeners().Add(*alive);
    asset.LanguageChangeListeners().Add(*gone);
    EXPECT_EQ(asset.LanguageChangeListeners().Count(), 2);
    // Destroyed without being removed from the list, which must then skip it when the language
    // changes.
    engine::Destroy(&gone->GameObject());
    asset.SetAppLanguage(L::German);
    EXPECT_EQ(alive->calls, 1);
    EXPECT_EQ(gone->calls, 0);
}

// The functions are taken when the asset loads. Init afterwards changes nothing: the Turkish
// setting is never read, and setting German doesn't reach the save function. Init therefore has to
// come before the first lookup.
TEST_F(LocalizationTest, InitAfterTheAssetIsLoadedTakesNoEffect) {
    LocalizationManager::GetTranslation("GREETING");  // loads the asset without functions
    UseLanguage(L::Turkish);
    auto& asset = LocalizationManager::LocalizationInfoAsset();
    EXPECT_EQ(asset.AppLanguage(), L::English);
    EXPECT_EQ(LocalizationManager::GetTranslation("GREETING").Translation, "Hello");
    asset.SetAppLanguage(L::German);
    EXPECT_EQ(saves, 0);
}

// Rows are found by position here, so inserting a language shifts the ones behind it and means
// updating these indexes. The two counts of 22 tie the culture table to the phrase slots, which
// must grow together.
TEST_F(LocalizationTest, TheCultureTableHasTheTwentyTwoLanguagesInSlotOrder) {
    const auto& items = LocalizationManager::LocalizationInfoAsset().CultureInfos().Items();
    ASSERT_EQ(items.size(), 22u);
    EXPECT_EQ(items[0].CultureCode, "en-US");
    EXPECT_EQ(items[10].Language, L::Malay);
    EXPECT_EQ(items[10].CultureCode, "ms-MY");
    EXPECT_EQ(items[21].CultureCode, "vi-VN");
    EXPECT_TRUE(Core::LocalizationInfoAsset::IsLanguageSupported(L::Hugarian));
    EXPECT_FALSE(Core::LocalizationInfoAsset::IsLanguageSupported(L::Unknown));
    EXPECT_EQ(Core::LocalizationInfoAsset::PhraseInfo::LanguageDict().size(), 22u);
}

TEST_F(LocalizationTest, AnAssetThatCannotLoadIsLoggedAndEmpty) {
    Write("localization/Phrases.tsv", "key\t_english_en_us\nA\tone\nA\ttwo\n");
    engine::LogCapture logs;
    // The fault doesn't reach the caller as an exception. Even the first row of A is gone, since a
    // table that fails is not kept in part.
    EXPECT_FALSE(LocalizationManager::LocalizationInfoAsset().ContainsKey("A"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "localization/Phrases.tsv:3: key \"A\" appears twice"));
    // Lookups still work on the empty asset: they give an empty text and log the key as missing.
    EXPECT_EQ(LocalizationManager::GetTranslation("A").Translation, "");
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "There is no such key! --> A"));
}

}  // namespace
}  // namespace l10ntest
