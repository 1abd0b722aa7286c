// Named parameters: filled in from the request that sets them, placeholders kept otherwise.
#include <gtest/gtest.h>

#include <stdexcept>

#include "localization/LocalizableString.h"
#include "tests/localization/LocalizationFixture.h"

namespace l10ntest {
namespace {

using Core::LocalizableString;
using L = CustomSystemLanguage;

TEST_F(LocalizationTest, ParametersAreFilledInOnlyWhenTheRequestSetsSome) {
    UseLanguage(L::English);
    EXPECT_EQ(LocalizableString::Get("_LEVEL_X").SetParameter("level_no", "7").Translation(), "Level 7");
    // By key alone the placeholder stays.
    EXPECT_EQ(LocalizationManager::GetTranslation("_LEVEL_X").Translation, "Level {level_no}");
    EXPECT_EQ(LocalizableString::Get("_LEVEL_X").Translation(), "Level {level_no}");
    // A later value for the same name replaces the earlier one.
    std::string text = LocalizableString::Get("_LEVEL_X").SetParameter("level_no", "1").SetParameter("level_no", "2");
    EXPECT_EQ(text, "Level 2");
}

TEST_F(LocalizationTest, AParameterTheRequestLeavesOutTakesItsDefaultNotAnEarlierRequestsValue) {
    UseLanguage(L::English);
    EXPECT_EQ(LocalizableString::Get("TWO").SetParameter("a", "x").SetParameter("b", "y").Translation(), "x and y");
    EXPECT_EQ(LocalizableString::Get("TWO").SetParameter("a", "z").Translation(), "z and B0");
    // The processed text of the application language uses the phrase's current values.
    EXPECT_EQ(LocalizationManager::GetProcessedTranslationInfo("TWO").ProcessedTranslation(), "z and B0");
}

TEST_F(LocalizationTest, ParametersAreFilledInTheChosenLanguageAndCasing) {
    UseLanguage(L::Turkish);
    LocalizableString request = LocalizableString::Get("_LEVEL_X");
    request.SetParameter("level_no", "3").SetCasing(LetterCasing::UpperCase);
    EXPECT_EQ(request.Translation(), "SEVİYE 3");
    EXPECT_EQ(request.Language(), L::Turkish);
    request.SetLanguage(L::German);  // no German text: English, cased in the current culture
    EXPECT_EQ(request.Translation(), "LEVEL 3");
    EXPECT_EQ(request.Language(), L::English);
}

TEST_F(LocalizationTest, AnUndeclaredParameterThrows) {
    UseLanguage(L::English);
    EXPECT_THROW(LocalizableString::Get("_LEVEL_X").SetParameter("level", "7").Translation(), std::invalid_argument);
    // Afterwards the phrase still works.
    EXPECT_EQ(LocalizableString::Get("_LEVEL_X").SetParameter("level_no", "8").Translation(), "Level 8");
}

TEST_F(LocalizationTest, ParametersOfAMissingKeyAreIgnoredAfterTheKeyIsLogged) {
    UseLanguage(L::English);
    engine::LogCapture logs;
    EXPECT_EQ(LocalizableString::Get("NOPE").SetParameter("x", "1").Translation(), "");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "There is no such key! --> NOPE"));
}

TEST_F(LocalizationTest, ASetterReceivesTheSharedPhrase) {
    UseLanguage(L::English);
    auto s = LocalizationManager::GetTranslation("TWO", std::nullopt, LetterCasing::Default,
                                                 [](Core::LocalizationInfoAsset::PhraseInfo& phrase) {
                                                     EXPECT_EQ(phrase.Key(), "TWO");
                                                     phrase.SetParameterValue("b", "{a}");
                                                 });
    // Replacement runs in declaration order, so a value is never scanned for later names.
    EXPECT_EQ(s.Translation, "A0 and {a}");
}

TEST_F(LocalizationTest, TextsKeepEscapedLinesAndQuotePairs) {
    UseLanguage(L::English);
    EXPECT_EQ(LocalizationManager::GetTranslation("MULTI").Translation, "line one\nline two");
    EXPECT_EQ(LocalizationManager::GetTranslation("QUOTES").Translation, "Say \"\"hi\"\"");
}

}  // namespace
}  // namespace l10ntest
