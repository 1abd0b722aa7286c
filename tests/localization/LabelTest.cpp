// Writing texts into labels: the font of the text's language, the three font-update errors,
// quote pairs and right-to-left shaping.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "localization/LocalizableString.h"
#include "localization/LocalizationManagerExtensions.h"
#include "tests/localization/LocalizationFixture.h"

namespace l10ntest {
namespace {

using Core::LocalizationManagerExtensions;
using engine::LogLevel;
using L = CustomSystemLanguage;

// Adds an empty active scene to the localization fixture, because Label() creates its objects in
// the active scene.
class LabelTest : public LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        LoadScene("Labels", [](engine::Scene&) {});
    }
};

// Follows the font through the fixture's files: the Turkish slot of Map names Latin, and Latin
// names the font Sans and the material SansOutline.
TEST_F(LabelTest, TheLabelGetsTheTextAndTheFontOfItsLanguage) {
    UseLanguage(L::Turkish);
    engine::TextLabel* label = Label();
    auto s = LocalizationManagerExtensions::Localize(label, "GREETING");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Translation, "Merhaba");
    EXPECT_EQ(label->Text(), "Merhaba");
    ASSERT_TRUE(label->Font());
    EXPECT_EQ(label->Font()->Name(), "Sans");
    ASSERT_TRUE(label->FontSharedMaterial());
    EXPECT_EQ(label->FontSharedMaterial()->Name(), "SansOutline");
    EXPECT_FALSE(label->IsRightToLeftText());
}

// Arabic is requested, but ONLY_EN has just an English text. The font must follow the language of
// the text that was found; going by the request would give Naskh and right-to-left drawing for
// English words.
TEST_F(LabelTest, AnEmptySlotShowsTheFallbackTextInTheFallbackFont) {
    UseLanguage(L::English);
    engine::TextLabel* label = Label();
    auto s = LocalizationManagerExtensions::Localize(label, "ONLY_EN", LetterCasing::Default, L::Arabic);
    EXPECT_EQ(s->Language, L::English);
    EXPECT_EQ(label->Text(), "Only English");
    EXPECT_EQ(label->Font()->Name(), "Sans");
    EXPECT_FALSE(label->IsRightToLeftText());
}

// With container false the label's object has no FontMapContainer. With an empty fontMap the
// container is there but holds no map.
struct FontErrorCase {
    const char* name;
    bool container;
    const char* fontMap;
    const char* log;
};

class FontErrors : public LabelTest, public ::testing::WithParamInterface<FontErrorCase> {};

// A failed font update must not cost the player the text: Hello is still written, while the font
// and direction stay as they were.
TEST_P(FontErrors, AreLoggedAndTheTextIsStillWritten) {
    const FontErrorCase& c = GetParam();
    UseLanguage(L::Greek);  // English texts; the NoEnglish map has no English font
    engine::TextLabel* label = Label(c.fontMap, c.container);
    auto keep = engine::FontAsset::LoadAsset("Naskh");
    // Naskh and the right-to-left flag are set beforehand as marks. A Latin font applied by the
    // update would change both.
    label->SetFont(keep);
    label->SetIsRightToLeftText(true);
    // Capturing starts after the setup, so the count of one below covers just the call to
    // Localize.
    engine::LogCapture logs;
    auto s = LocalizationManager::Localize("GREETING", label);
    ASSERT_TRUE(s);
    EXPECT_EQ(label->Text(), "Hello");
    EXPECT_EQ(label->Font(), keep);
    EXPECT_TRUE(label->IsRightToLeftText());
    ASSERT_EQ(logs.Count(LogLevel::Error), 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, c.log));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontErrors,
    ::testing::Values(
        FontErrorCase{"NoContainer", false, "", "UpdateFontInfo() --> FontMapContainer couldn't be found!"},
        FontErrorCase{"NoFontMap", true, "", "UpdateFontInfo() --> fontMap cannot be null!"},
        FontErrorCase{"NoFontForTheLanguage", true, "NoEnglish", "UpdateFontInfo() --> fontInfoAsset cannot be null!"}),
    [](const ::testing::TestParamInfo<FontErrorCase>& info) { return std::string(info.param.name); });

// Separates two ways of getting no font. Greek is unsupported and the fallback Unknown has no slot
// either, which is an error. German is supported but unset in Map, which gives nothing silently
// and doesn't turn to the fallback.
TEST_F(LabelTest, AFontMapWithoutAnyUsableSlotLogs) {
    auto map = Core::FontMapInfoAsset::LoadAsset("Map");
    engine::LogCapture logs;
    EXPECT_FALSE(map->GetFontInfoAsset(L::Greek, L::Unknown));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "GetFontInfoAsset() --> Couldn't find any font info asset!"));
    logs.Clear();
    EXPECT_FALSE(map->GetFontInfoAsset(L::German, L::English));  // an unset slot: no record, no log
    EXPECT_TRUE(logs.Entries().empty());
    // An unsupported language does use the fallback: Greek takes the English slot, which leads to
    // Latin and so to Sans.
    EXPECT_EQ(map->GetFontInfoAsset(L::Greek, L::English)->Font()->Name(), "Sans");
}

// Covers three missing targets: a null pointer, a label whose object was destroyed, and a request
// that was never given a label. None of them returns a string.
TEST_F(LabelTest, WithoutALabelNothingIsShown) {
    engine::LogCapture logs;
    EXPECT_FALSE(LocalizationManager::Localize("GREETING", nullptr));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Localize() --> textMeshProText parameter cannot be null!"));

    engine::TextLabel* label = Label();
    // The pointer is not null after this, yet the call must treat the label as missing and log the
    // same error.
    engine::Destroy(&label->GameObject());
    logs.Clear();
    EXPECT_FALSE(LocalizationManagerExtensions::Localize(label, "GREETING"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Localize() --> textMeshProText parameter cannot be null!"));

    logs.Clear();
    EXPECT_FALSE(Core::LocalizableString::Get("GREETING").Localize());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "LocalizableString --> Localize --> LocalizationTarget doesn't exist!"));
}

// The phrase stores two quote characters on each side. They are merged just for the label, so
// callers of the returned string must expect the doubled ones.
TEST_F(LabelTest, QuotePairsAreShownAsOneButTheTranslationKeepsThem) {
    engine::TextLabel* label = Label();
    auto s = LocalizationManagerExtensions::Localize(label, "QUOTES");
    EXPECT_EQ(s->Translation, "Say \"\"hi\"\"");
    EXPECT_EQ(label->Text(), "Say \"hi\"");
}

TEST_F(LabelTest, ARequestTargetsItsLabelWithParametersAndCasing) {
    UseLanguage(L::Turkish);
    engine::TextLabel* label = Label();
    // The request is bound to the label by the first call, so the final Localize() needs no
    // target. Turkish casing turns the i of Seviye into İ.
    auto s = LocalizationManagerExtensions::SetLocalizationKey(label, "_LEVEL_X")
                 .SetParameter("level_no", "12")
                 .SetCasing(LetterCasing::UpperCase)
                 .Localize();
    EXPECT_EQ(s->Translation, "SEVİYE 12");
    EXPECT_EQ(label->Text(), "SEVİYE 12");

    Core::LocalizableString request = Core::LocalizableString::Get("_LEVEL_X");
    // This request has no value for level_no, so the placeholder is shown as written instead of
    // being removed or refused.
    LocalizationManagerExtensions::Localize(label, request);
    EXPECT_EQ(label->Text(), "Seviye {level_no}");
}

TEST_F(LabelTest, ArabicInARightToLeftFontIsShapedAndReversed) {
    UseLanguage(L::Arabic);
    engine::TextLabel* label = Label();
    auto s = LocalizationManagerExtensions::Localize(label, "GREETING");
    // The returned string keeps the ordinary letters in logical order. Shaping is applied just to
    // what the label shows, so code that reads the label's text back doesn't get the translation.
    EXPECT_EQ(s->Translation, "مرحبا");
    EXPECT_TRUE(label->IsRightToLeftText());
    EXPECT_EQ(label->Font()->Name(), "Naskh");
    // Joined presentation forms in reading order: meem initial, reh final, hah initial,
    // beh medial, alef final.
    EXPECT_EQ(label->Text(), "\uFEE3\uFEAE\uFEA3\uFE92\uFE8E");
}

// ArabicLtr names the same Naskh font as the Arabic entry but lacks _rightToLeft. So it is that
// setting, not the language or the font, that switches shaping on.
TEST_F(LabelTest, ArabicInALeftToRightFontIsWrittenUnchanged) {
    UseLanguage(L::Arabic);
    engine::TextLabel* label = Label("ArabicLtr");
    LocalizationManagerExtensions::Localize(label, "GREETING");
    EXPECT_EQ(label->Text(), "مرحبا");
    EXPECT_FALSE(label->IsRightToLeftText());
}

TEST_F(LocalizationTest, RightToLeftTextKeepsNumbersTagsAndLines) {
    EXPECT_EQ(LocalizationManager::GetRightToLeftFixedText(""), "");
    // The label draws right to left, so left-to-right runs (Latin, digits) come out reversed
    // here and read correctly once drawn.
    EXPECT_EQ(LocalizationManager::GetRightToLeftFixedText("ab 12"), "21 ba");
    // The two letters join as beh initial and alef final, while the digits come out as 21 and are
    // turned round again by the drawing.
    EXPECT_EQ(LocalizationManager::GetRightToLeftFixedText("با 12"), "\uFE91\uFE8E 21");
    // Tags stay whole and in reading order.
    EXPECT_EQ(LocalizationManager::GetRightToLeftFixedText("<b>با</b>"), "<b>\uFE91\uFE8E</b>");
    // Each line is ordered on its own; the whole text is reversed, so the label's drawing
    // puts the first line first again.
    EXPECT_EQ(LocalizationManager::GetRightToLeftFixedText("با\nب"), "\uFE8F\n\uFE91\uFE8E");
}

}  // namespace
}  // namespace l10ntest

namespace l10ntest {
namespace {

// Setting a container's map raises FontMapChanged with the label on the same object. Label() adds
// the label before the container and sets the map last, so the label is there to be found.
TEST_F(LocalizationTest, ChangingAFontMapNamesTheLabelOfItsObject) {
    LoadScene("FontMaps", [](engine::Scene&) {});
    std::vector<engine::TextLabel*> changed;
    Core::FontMapContainer::FontMapChanged.Add([&](engine::TextLabel& label) { changed.push_back(&label); });
    engine::TextLabel* label = Label("Map");
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], label);
    // A container without a label changes quietly.
    auto* bare = engine::SceneManager::ActiveScene().CreateObject("Bare")->AddComponent<Core::FontMapContainer>();
    // The container has no label to pass on, so the event isn't raised and the count stays at 1.
    bare->SetFontMap(Core::FontMapInfoAsset::LoadAsset("Map"));
    EXPECT_EQ(changed.size(), 1u);
}

}  // namespace
}  // namespace l10ntest
