// Casing and numbers follow the current culture.
#include <gtest/gtest.h>

#include "localization/CultureInfo.h"
#include "tests/localization/LocalizationFixture.h"

namespace l10ntest {
namespace {

using Core::CultureInfo;
using L = CustomSystemLanguage;

// A text and its expected form under one culture, given by name. The empty name stands for no
// particular culture and is expected to upper-case i to a plain I.
struct CasingCase {
    const char* culture;
    const char* text;
    LetterCasing casing;
    const char* expected;
};

// The localization fixture puts the previous culture back after each case, so the one set here
// doesn't reach later tests.
class Casing : public LocalizationTest, public ::testing::WithParamInterface<CasingCase> {};

TEST_P(Casing, FollowsTheCurrentCulture) {
    const CasingCase& c = GetParam();
    engine::Culture::SetCurrentName(c.culture);
    EXPECT_EQ(LocalizationManager::ConvertCasing(c.text, c.casing), c.expected);
}

// Turkish and Azerbaijani pair i with İ and ı with I, while the other cultures pair i with I.
// Lower-casing İ in English gives i followed by the combining dot U+0307, the two bytes CC 87.
// Upper-casing can lengthen a text: straße has six letters, STRASSE seven.
INSTANTIATE_TEST_SUITE_P(
    Cultures, Casing,
    ::testing::Values(CasingCase{"tr-TR", "istanbul ılık", LetterCasing::UpperCase, "İSTANBUL ILIK"},
                      CasingCase{"tr-TR", "IŞIK İzmir", LetterCasing::LowerCase, "ışık izmir"},
                      CasingCase{"az-AZ", "bir iki", LetterCasing::UpperCase, "BİR İKİ"},
                      CasingCase{"az-AZ", "BIR", LetterCasing::LowerCase, "bır"},
                      CasingCase{"en-US", "istanbul", LetterCasing::UpperCase, "ISTANBUL"},
                      CasingCase{"en-US", "IŞIK İ", LetterCasing::LowerCase, "işik i\xCC\x87"},
                      CasingCase{"de-DE", "straße", LetterCasing::UpperCase, "STRASSE"},
                      CasingCase{"de-DE", "ÄPFEL ÖL", LetterCasing::LowerCase, "äpfel öl"},
                      CasingCase{"tr-TR", "Keep Me", LetterCasing::Default, "Keep Me"},
                      CasingCase{"", "istanbul", LetterCasing::UpperCase, "ISTANBUL"}));

// CITY has the same text in both languages, so the two results can differ only through the culture
// used for casing.
TEST_F(LocalizationTest, UpperCaseOfATurkishTextDependsOnTheApplicationLanguage) {
    UseLanguage(L::Turkish);
    EXPECT_EQ(LocalizationManager::GetTranslation("CITY", std::nullopt, LetterCasing::UpperCase).Translation,
              "İSTANBUL DİYARBAKIR");
    // Changing the saved value is enough. The next lookup asks the load function again and sets
    // the culture to match.
    saved = L::English;
    EXPECT_EQ(LocalizationManager::GetTranslation("CITY", std::nullopt, LetterCasing::UpperCase).Translation,
              "ISTANBUL DIYARBAKIR");
}

TEST_F(LocalizationTest, NumbersFollowTheCulture) {
    // Numbers are written without grouping: 1234.5 becomes 1234,5 and not 1.234,5.
    EXPECT_EQ(CultureInfo::Get("de-DE")->FormatNumber(1234.5), "1234,5");
    EXPECT_EQ(CultureInfo::Get("tr-TR")->FormatNumber(0.25), "0,25");
    EXPECT_EQ(CultureInfo::Get("en-US")->FormatNumber(1234.5), "1234.5");
    EXPECT_EQ(CultureInfo::Get("ar-SA")->FormatNumber(std::int64_t{42}), "42");
    EXPECT_EQ(CultureInfo::Get("en-US")->FormatNumber(std::int64_t{-1500000}), "-1500000");
    EXPECT_EQ(CultureInfo::Get("de-DE")->ParseNumber("1234,5"), 1234.5);
    // A comma is neither a decimal mark nor a group separator in English here, so the whole text
    // is refused. The same goes for empty text and for trailing letters, where no partial number
    // such as 12 is returned.
    EXPECT_EQ(CultureInfo::Get("en-US")->ParseNumber("1234,5"), std::nullopt);
    EXPECT_EQ(CultureInfo::Get("en-US")->ParseNumber(""), std::nullopt);
    EXPECT_EQ(CultureInfo::Get("en-US")->ParseNumber("12x"), std::nullopt);

    UseLanguage(L::German);
    // Called for its side effect: reading the language is what makes the German culture current.
    LocalizationManager::LocalizationInfoAsset().AppLanguage();
    EXPECT_EQ(CultureInfo::CurrentCulture()->FormatNumber(2.5), "2,5");
}

TEST_F(LocalizationTest, InvalidUtf8IsReplacedNotFatal) {
    engine::Culture::SetCurrentName("en-US");
    // The byte FF can't occur in UTF-8 and becomes U+FFFD, the bytes EF BF BD. The literals are
    // split because b is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(LocalizationManager::ConvertCasing("a\xFF" "b", LetterCasing::UpperCase), "A\xEF\xBF\xBD" "B");
}

}  // namespace
}  // namespace l10ntest
