// The localization demo on a phrase asset of its own: English until a language is chosen, each
// button's language saved as the int "AppLanguage" and shown at once, Arabic right to left with
// its font, and the choice kept across runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "demos/iap/PlayerPrefsHelper.h"
#include "demos/localization/DemoUILayoutController.h"
#include "demos/localization/PlayerPrefsHelper.h"
#include "engine/Culture.h"
#include "engine/Runtime.h"
#include "localization/LocalizationManager.h"
#include "tests/demos/DemoFixture.h"

namespace {

// The columns are split by tabs, and the empty parameters column is why two tabs follow each key.
// The header names the language columns, and Map.yaml below uses the same names to pick a font.
const char* const PHRASES =
    "key\tparameters\t_english_en_us\t_turkish_tr_tr\t_russian_ru_ru\t_arabic_ar_ar\n"
    "END_101_1\t\tPacked!\tToplandı!\tСобрано!\tمعبأ\n"
    "END_101_2\t\tBig bag\tBüyük çanta\tБольшая сумка\tحقيبة\n";

// The layout finds its two labels by the scene paths /Sample1 and /Sample2, so renaming an object
// here means changing its path as well. Both samples name the same font map, which ties their font
// and direction to the language.
const char* const SCENE =
    "objects:\n"
    "  - name: GameManager\n"
    "    components:\n"
    "      - type: DoredUvuraz.LocalizationSystem.Demo.GameManager\n"
    "  - name: Layout\n"
    "    components:\n"
    "      - type: DemoUILayoutController\n"
    "        _sampleLocalizationTarget1: /Sample1\n"
    "        _sampleLocalizationTarget2: /Sample2\n"
    "  - name: Sample1\n"
    "    components:\n"
    "      - type: TextLabel\n"
    "      - type: FontMapContainer\n"
    "        _fontMap: Map\n"
    "  - name: Sample2\n"
    "    components:\n"
    "      - type: TextLabel\n"
    "      - type: FontMapContainer\n"
    "        _fontMap: Map\n";

// Gives each test a content folder of its own, written in SetUp and read when Open loads the
// scene. Tests then call the layout's button methods directly and look at the two labels and at
// the preference store.
class LocalizationDemoTest : public demotest::DemoTest {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        // The content directory and the culture are settings of the whole process, so their old
        // values are kept here for TearDown. They must be read before SetContentDirectory replaces
        // the first one and before a test chooses a language.
        _previousContent = platform::ContentDirectory();
        _previousCulture = engine::Culture::CurrentName();
        platform::SetContentDirectory(content.Path());
        // The fallback language decides what a fresh install shows, as no test here saves a
        // language before its first Open.
        Write("localization/LocalizationInfoAsset.yaml", "_fallbackLanguage: English\n_phraseTables: [Demo.tsv]\n");
        Write("localization/Demo.tsv", PHRASES);
        Write("fonts/Sans.yaml", "name: Sans\n");
        Write("fonts/Naskh.yaml", "name: Naskh\n");
        Write("localization/fonts/Latin.yaml", "_font: Sans\n");
        Write("localization/fonts/Arabic.yaml", "_font: Naskh\n_rightToLeft: true\n");
        // Three languages share the Latin entry and Arabic alone gets the right-to-left one, so
        // choosing Arabic must change both the font and the direction.
        Write("localization/fontmaps/Map.yaml",
              "_english_en_us: Latin\n_turkish_tr_tr: Latin\n_russian_ru_ru: Latin\n_arabic_ar_ar: Arabic\n");
        Write("scenes/LocalizationDemo.yaml", SCENE);
    }
    void TearDown() override {
        DemoTest::TearDown();
        platform::SetContentDirectory(_previousContent);
        engine::Culture::SetCurrentName(_previousCulture);
    }
    // The parent folders are made first because opening an output stream does not create them.
    // Binary mode keeps the line ends as written, and the unnamed stream is closed at the end of
    // its statement, so the file is complete when Write returns.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(content.File(name)).parent_path());
        std::ofstream(content.File(name), std::ios::binary) << text;
    }
    // Call this after SetUp has written the content and before Layout or Sample, which dereference
    // what they look up without a check. One frame is run after the load before a test looks at
    // the labels.
    static void Open() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("LocalizationDemo"));
        Frames(1);
    }
    // The object is looked up on every call, so the reference belongs to the scene loaded now. A
    // reference kept across a restart of the runtime would dangle.
    static DemoUILayoutController& Layout() { return *Object("/Layout").GetComponent<DemoUILayoutController>(); }
    static engine::TextLabel& Sample(int i) { return *Object("/Sample" + std::to_string(i)).GetComponent<engine::TextLabel>(); }

    // As a member it outlives TearDown, so the content directory points elsewhere again before
    // this object is destroyed.
    testsupport::TempDir content;
    std::string _previousContent;
    std::string _previousCulture;
};

TEST_F(LocalizationDemoTest, AFreshInstallShowsEnglish) {
    Open();
    EXPECT_EQ(Sample(1).Text(), "Packed!");
    EXPECT_EQ(Sample(2).Text(), "Big bag");
    // Showing the fallback must not write a preference, or a later run could not tell a default
    // from a choice.
    EXPECT_FALSE(store->HasKey("AppLanguage"));
}

TEST_F(LocalizationDemoTest, EachButtonSavesItsLanguageAndShowsTheSamplesInIt) {
    Open();
    struct Case {
        void (DemoUILayoutController::*button)();
        int saved;
        const char* first;
        const char* second;
    };
    // English is shown at the start, so it comes last: its button then has to bring the labels
    // back from Russian, and could not pass by doing nothing.
    for (const Case& c : {Case{&DemoUILayoutController::OnTurkishLanguageSelected, 37, "Toplandı!", "Büyük çanta"},
                          Case{&DemoUILayoutController::OnRussianLanguageSelected, 30, "Собрано!", "Большая сумка"},
                          Case{&DemoUILayoutController::OnEnglishLanguageSelected, 10, "Packed!", "Big bag"}}) {
        SCOPED_TRACE(c.saved);
        (Layout().*c.button)();
        // The default of -1 is no saved value in this table, so a missing key cannot look like a
        // match.
        EXPECT_EQ(store->GetInt("AppLanguage", -1), c.saved);
        EXPECT_EQ(Sample(1).Text(), c.first);
        EXPECT_EQ(Sample(2).Text(), c.second);
        EXPECT_FALSE(Sample(1).IsRightToLeftText());
    }
}

TEST_F(LocalizationDemoTest, ArabicIsRightToLeftWithItsFontAndSurvivesARestart) {
    Open();
    Layout().OnArabicLanguageSelected();
    EXPECT_EQ(store->GetInt("AppLanguage", -1), 1);
    // The next line dereferences the font, so a missing one has to end the test here.
    ASSERT_TRUE(Sample(1).Font());
    EXPECT_EQ(Sample(1).Font()->Name(), "Naskh");
    EXPECT_TRUE(Sample(1).IsRightToLeftText());
    // The test does not pin the exact Arabic text. It asks that it differs from the English and
    // comes back unchanged after the restart.
    const std::string arabic = Sample(1).Text();
    EXPECT_NE(arabic, "Packed!");

    // The old runtime is destroyed before the new one is built. Assigning the new one straight
    // away would construct it while the old one was still alive.
    runtime.reset();  // the next run starts from the saved store alone
    runtime = std::make_unique<engine::Runtime>();
    Open();
    EXPECT_EQ(Sample(1).Text(), arabic);
    EXPECT_TRUE(Sample(2).IsRightToLeftText());
}

TEST_F(LocalizationDemoTest, TheLanguageAlreadyChosenLocalizesAgain) {
    Open();
    Layout().OnTurkishLanguageSelected();
    // If the second press were skipped because Turkish is already chosen, this text would stay on
    // the label.
    Sample(1).SetText("stale");
    Layout().OnTurkishLanguageSelected();
    EXPECT_EQ(Sample(1).Text(), "Toplandı!");
}

TEST_F(LocalizationDemoTest, ADisabledLayoutIsNotRelocalized) {
    Open();
    Layout().SetEnabled(false);
    // The button method is called directly on the disabled component, so the call itself goes
    // through and the label must still keep its English text.
    Layout().OnRussianLanguageSelected();
    EXPECT_EQ(Sample(1).Text(), "Packed!");
}

// The key in the store is the enumeration member's name; a bool is an int read true above 0.
TEST_F(LocalizationDemoTest, PreferenceHelpersKeyByMemberName) {
    namespace L = DoredUvuraz::LocalizationSystem::Demo::Utilities;
    namespace I = DoredUvuraz::InAppPurchaseSystem::Examples::Utilities;
    // Writing through the helper and reading the store by its plain string shows which key was
    // really used. The helper's own read alone would also pass with some other key.
    L::PlayerPrefsHelper::SetInt(L::PlayerPrefsIntKey::AppLanguage, 37);
    EXPECT_EQ(store->GetInt("AppLanguage", 0), 37);
    EXPECT_EQ(L::PlayerPrefsHelper::GetInt(L::PlayerPrefsIntKey::AppLanguage), 37);

    struct Named {
        I::PlayerPrefsStringKey key;
        const char* name;
    };
    // The strings are the exact spellings in the store. Respelling an enumeration member would
    // make the helper look under another key, and values saved earlier would no longer be found.
    for (const Named& n : {Named{I::PlayerPrefsStringKey::AuthenticationToken, "AuthenticationToken"},
                           Named{I::PlayerPrefsStringKey::AuthenticationDeviceId, "AuthenticationDeviceId"},
                           Named{I::PlayerPrefsStringKey::AppInstalTrackingControlState, "AppInstalTrackingControlState"},
                           Named{I::PlayerPrefsStringKey::InstalledAppsVersion, "InstalledAppsVersion"},
                           Named{I::PlayerPrefsStringKey::RecommendedApsVersion, "RecommendedApsVersion"}}) {
        I::PlayerPrefsHelper::SetString(n.key, std::string("v-") + n.name);
        EXPECT_EQ(store->GetString(n.name, ""), std::string("v-") + n.name);
    }
    // The stored value has to win over the default, and a second read must give the same answer as
    // the first.
    EXPECT_EQ(I::PlayerPrefsHelper::GetString(I::PlayerPrefsStringKey::InstalledAppsVersion, "none"), "v-InstalledAppsVersion");
    EXPECT_EQ(I::PlayerPrefsHelper::GetString(I::PlayerPrefsStringKey::InstalledAppsVersion, "none"), "v-InstalledAppsVersion");

    const auto flag = static_cast<I::PlayerPrefsBoolKey>(0);
    // The default passed to GetBool is the opposite of the expected answer, so returning the
    // default fails. For a stored 2 the default is false and the result must be true; for -1 the
    // default is true and the result must be false.
    for (auto [stored, reads] : {std::pair{2, true}, std::pair{1, true}, std::pair{0, false}, std::pair{-1, false}}) {
        store->SetInt(I::PlayerPrefsHelper::KeyName(flag), stored);
        EXPECT_EQ(I::PlayerPrefsHelper::GetBool(flag, !reads), reads) << stored;
    }
    EXPECT_TRUE(I::PlayerPrefsHelper::GetBool(static_cast<I::PlayerPrefsBoolKey>(5), true)) << "missing: the default";
}

}  // namespace
