// The shipped phrase asset and font maps, and the phrase-table format's errors.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Fields.h"
#include "localization/FontMapInfoAsset.h"
#include "localization/PhraseTable.h"
#include "tests/localization/LocalizationFixture.h"

namespace l10ntest {
namespace {

using Core::LocalizationInfoAsset;
using Core::PhraseTable;

// Points the engine at the real content folder instead of a temporary one, so these tests fail
// when the shipped phrases or font maps change in a way the expectations don't cover.
class ShippedContent : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        platform::SetContentDirectory(ZERBIN_CONTENT_DIR);
    }
};

TEST_F(ShippedContent, LoadsWithEveryInterfaceKeyInEnglishAndTheDeclaredParameters) {
    auto asset = LocalizationInfoAsset::Load("LocalizationInfoAsset");
    EXPECT_EQ(asset->FallbackLanguage(), CustomSystemLanguage::English);
    int interfaceKeys = 0;
    // Filled only for phrases that have parameters. The comparison with the declared map therefore
    // also fails when a key that isn't listed there gains one.
    std::map<std::string, std::vector<std::string>> parameters;
    for (auto& phrase : asset->PhraseInfos()) {
        // A leading underscore marks an interface key. These need an English text because English
        // is the fallback, and an empty one would leave nothing to show.
        if (phrase.Key().front() == '_') {
            ++interfaceKeys;
            EXPECT_FALSE(phrase.GetTranslationInfo(CustomSystemLanguage::English).RawTranslation().empty())
                << phrase.Key();
        }
        for (auto& p : phrase.ParameterInfos()) parameters[phrase.Key()].push_back(p.Name());
    }
    // An exact count, so adding or removing an interface key means changing this number too.
    EXPECT_EQ(interfaceKeys, 163);
    // The order of the names within a row matters, since they are compared as vectors in the order
    // the asset gives them. The order of the rows doesn't, because the map sorts its keys.
    const std::map<std::string, std::vector<std::string>> declared = {
        {"_CHALLENGE_30_FAIL_TEXT", {"level_cnt", "duration"}},
        {"_CHALLENGE_30_START_TEXT", {"level_cnt", "duration"}},
        {"_CHALLENGE_30_START_TITLE", {"level_cnt"}},
        {"_LEVEL_X", {"level_no"}},
        {"_OFFER_ENDS_IN", {"time"}},
        {"_SETTINGS_SHARE_TEXT", {"link"}},
        {"_UNLOCKS_AT_LEVELX", {"level_no", "0"}},
        {"_VIP_DISCLAIMER", {"price", "text1", "text2"}},
        {"_VIP_PRICE", {"price"}},
        {"LEVEL_TEXT_199", {"car"}},
        {"_SHOP_SALE", {"percent"}},
    };
    EXPECT_EQ(parameters, declared);
    // Levels 1 to 301 each need a text, a first hint and an ending: for id 7 these are
    // LEVEL_TEXT_7, HINT_7_1 and END_7_1.
    for (int id = 1; id <= 301; ++id) {
        for (const std::string& key : {"LEVEL_TEXT_" + std::to_string(id), "HINT_" + std::to_string(id) + "_1",
                                       "END_" + std::to_string(id) + "_1"})
            EXPECT_TRUE(asset->ContainsKey(key)) << key;
    }
    EXPECT_TRUE(asset->ContainsKey("EXTRA_225_3"));
    // A second hint is optional, and level 10 has none.
    EXPECT_FALSE(asset->ContainsKey("HINT_10_2"));
}

TEST_F(ShippedContent, OwnLanguageHasItsArabicText) {
    auto asset = LocalizationInfoAsset::Load("LocalizationInfoAsset");
    LocalizationInfoAsset::PhraseInfo* phrase = nullptr;
    EXPECT_EQ(asset->GetTranslationInfo("_SETTINGS_OWN_LANGUAGE", phrase, CustomSystemLanguage::Arabic).RawTranslation(),
              "العربية");
}

TEST_F(ShippedContent, TheDefaultFontMapNamesAFontForEveryLanguage) {
    // Without this font file the test is skipped rather than failed, and the skip leaves the test
    // body at once.
    if (!std::filesystem::exists(std::string(ZERBIN_CONTENT_DIR) + "/fonts/LilitaOne-Regular.yaml"))
        GTEST_SKIP() << "the label fonts are not in content/fonts yet";
    auto map = Core::FontMapInfoAsset::LoadAsset("Default");
    // English as the fallback doesn't hide a gap: a supported language whose slot is unset gets no
    // font, as AFontMapWithoutAnyUsableSlotLogs shows. So each language needs a font of its own in
    // the map.
    for (const auto& row : Core::SupportedLanguages())
        EXPECT_TRUE(map->GetFontInfoAsset(row.language, CustomSystemLanguage::English)) << row.phraseSlot;
    EXPECT_TRUE(map->GetFontInfoAsset(CustomSystemLanguage::Arabic, CustomSystemLanguage::English)->RightToLeft());
}

// One malformed table and the complete message its parsing must give. The name becomes part of the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct TableError {
    const char* name;
    const char* text;
    const char* message;
};

// Needs no engine or content folder, because Parse works on a string and uses the file name just
// for its messages.
class PhraseTableErrors : public ::testing::TestWithParam<TableError> {};

TEST_P(PhraseTableErrors, NameTheLineAndTheFault) {
    try {
        PhraseTable::Parse(GetParam().text, "t.tsv");
        // Reached only when Parse accepts the table. An exception of another type isn't caught
        // here, and the test framework reports it as a failure.
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhraseTableErrors,
    ::testing::Values(
        TableError{"UnknownColumn", "key\t_greek_el_gr\n", "t.tsv:1: unknown column \"_greek_el_gr\""},
        TableError{"NoKeyColumn", "_english_en_us\nA\n", "t.tsv:1: the header has no \"key\" column"},
        TableError{"SameLanguageTwice", "key\t_czech_cs_cz\tczech_cs_cs\n",
                   "t.tsv:1: columns \"_czech_cs_cz\" and \"czech_cs_cs\" are the same language"},
        TableError{"TooManyCells", "key\tEnglish\nA\tone\textra\n",
                   "t.tsv:2: the row has 3 cells, the header names 2 columns"},
        TableError{"BadEscape", "key\tEnglish\nA\tC:\\path\n",
                   "t.tsv:2: column English: a backslash that is not \\n, \\t, \\r or \\\\"},
        TableError{"NoKey", "key\tEnglish\n\tone\n", "t.tsv:2: the row has no key"},
        TableError{"DuplicateParameter", "key\tparameters\nA\tx;x=1\n",
                   "t.tsv:2: column parameters: parameter \"x\" appears twice"},
        TableError{"EmptyFile", "", "t.tsv: the phrase table is empty"},
        TableError{"HeaderOnly", "\xEF\xBB\xBFkey\tEnglish\r\n\r\n", "t.tsv: the phrase table is empty"}),
    [](const ::testing::TestParamInfo<TableError>& info) { return std::string(info.param.name); });

// Row A stops before the Turkish column and row B after its key; the missing cells read as empty.
TEST(PhraseTableFormat, ReadsBomCrlfShortRowsAndEscapesBack) {
    auto rows = PhraseTable::Parse("\xEF\xBB\xBFkey\tparameters\t_english_en_us\t_turkish_tr_tr\r\n"
                                   "A\tn=5\ta\\tb\\\\c\r\n"
                                   "\r\n"
                                   "B\n",
                                   "t.tsv");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].phrase.Key(), "A");
    // The cell holds a\tb\\c as typed characters, which unescapes to a, a tab, b, one backslash
    // and c.
    EXPECT_EQ(rows[0].phrase.Slot(0).RawTranslation(), "a\tb\\c");
    EXPECT_EQ(rows[0].phrase.Slot(1).RawTranslation(), "");
    ASSERT_EQ(rows[0].phrase.ParameterInfos().size(), 1u);
    EXPECT_EQ(rows[0].phrase.ParameterInfos()[0].Value, "5");
    // The blank line is skipped but still counted: header 1, A 2, blank 3, B 4. Error messages
    // would otherwise point at the wrong line.
    EXPECT_EQ(rows[1].line, 4);
    // Escaping and unescaping must give back newlines, tabs and backslashes. The backslash before
    // z would be a bad escape if Escape left it single.
    EXPECT_EQ(PhraseTable::Unescape(PhraseTable::Escape("x\ny\t\\z")), "x\ny\t\\z");
}

}  // namespace
}  // namespace l10ntest
