/*
 * Checks the component that keeps texts, sprites and colours in step with the language. Make()
 * builds an object with one entry, and activating it applies the entry at once. After that an
 * enabled Localizer is refreshed by a language change or by the shared update request, while a
 * disabled one waits until it is enabled. The tests compare the targets before and after these
 * triggers, including targets that are missing or of the wrong kind.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "localization/Localizer.h"
#include "localization/SlotAsset.h"
#include "localization/SlotColor.h"
#include "tests/localization/LocalizationFixture.h"

namespace l10ntest {
namespace {

using Core::LocalizationType;
using Core::Localizer;

class LocalizerTest : public LocalizationTest {
protected:
    // A Localizer on a new object whose one entry targets `target`.
    Localizer* Make(const std::string& key, engine::Component* target, LocalizationType type = LocalizationType::Text,
                    bool enabled = true) {
        engine::GameObject* o = engine::SceneManager::ActiveScene().CreateObject("Localized");
        // The object stays inactive until its entry is filled in. Otherwise the Localizer could
        // start with an empty list, and the entry would not be applied on activation.
        o->SetActive(false);
        auto* localizer = o->AddComponent<Localizer>();
        Localizer::LocalizatorInfo info;
        info.SetKey(key);
        info.SetLocalizationTarget(target);
        info.SetLocalizationType(type);
        localizer->LocalizatorInfos().push_back(info);
        // Set before the object is activated, so a Localizer that is meant to be disabled never
        // gets the chance to write.
        localizer->SetEnabled(enabled);
        o->SetActive(true);
        return localizer;
    }
};

TEST_F(LocalizerTest, ALanguageChangeRefreshesEveryEnabledLocalizerBeforeLanguageSetAndADisabledOneCatchesUp) {
    UseLanguage(CustomSystemLanguage::English);
    engine::TextLabel* first = Label();
    engine::TextLabel* second = Label();
    engine::TextLabel* asleep = Label();
    Make("GREETING", first);
    Make("GREETING", second);
    Localizer* disabled = Make("GREETING", asleep, LocalizationType::Text, /*enabled=*/false);
    EXPECT_EQ(first->Text(), "Hello");
    EXPECT_EQ(asleep->Text(), "");

    std::string seenAtLanguageSet;
    // The handler notes what the labels show at the moment LanguageSet is raised. Reading
    // Hallo/Hallo there proves that both were refreshed before the event, so handlers may rely on
    // the new texts.
    LocalizationManager::LanguageSet.Add([&](CustomSystemLanguage) { seenAtLanguageSet = first->Text() + "/" + second->Text(); });
    LocalizationManager::LocalizationInfoAsset().SetAppLanguage(CustomSystemLanguage::German);
    EXPECT_EQ(seenAtLanguageSet, "Hallo/Hallo");
    EXPECT_EQ(asleep->Text(), "");
    // The disabled Localizer missed the change to German. Enabling it applies the current
    // language, so the label goes straight from empty to Hallo.
    disabled->SetEnabled(true);
    EXPECT_EQ(asleep->Text(), "Hallo");

    // One entry's request refreshes every enabled Localizer.
    first->SetText("stale");
    // The language doesn't change here, so the stale texts can be replaced only by the request
    // itself.
    second->SetText("stale");
    Localizer::LocalizatorInfo::RequestLocalizationUpdate.Invoke();
    EXPECT_EQ(first->Text(), "Hallo");
    EXPECT_EQ(second->Text(), "Hallo");
}

TEST_F(LocalizerTest, TargetsOfTheWrongKindAreLoggedAndKeptMissingTargetsAndObjectsAreSkipped) {
    UseLanguage(CustomSystemLanguage::Turkish);
    engine::LogCapture log;
    engine::TextLabel* label = Label();
    label->SetText("kept");
    // A text label can't show a sprite. The entry logs the kind of its target and leaves the
    // label's text alone.
    Make("PICTURE", label, LocalizationType::Sprite);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UpdateLocalization --> Unsupported type: TextLabel"));
    EXPECT_EQ(label->Text(), "kept");

    log.Clear();
    // An entry without a target is an accepted state and is skipped without an error, unlike a
    // target of the wrong kind.
    Make("GREETING", nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // The Turkish slot holds a sprite; the English one only a text, which gives no sprite.
    auto* renderer = engine::SceneManager::ActiveScene().CreateObject("Flag")->AddComponent<engine::SpriteRenderer>();
    auto* image = engine::SceneManager::ActiveScene().CreateObject("Icon")->AddComponent<engine::Image>();
    Make("PICTURE", renderer, LocalizationType::Sprite);
    Make("PICTURE", image, LocalizationType::Sprite);
    // Checked first, because two missing sprites would also compare equal below.
    ASSERT_NE(renderer->Sprite(), nullptr);
    // Pointers are compared, so this also relies on loading the same name twice giving the same
    // sprite object.
    EXPECT_EQ(renderer->Sprite(), engine::Sprite::LoadAsset("flag"));
    EXPECT_EQ(image->Sprite(), renderer->Sprite());

    // The English slot of PICTURE has no sprite. The renderer keeps the Turkish flag rather than
    // being cleared.
    LocalizationManager::LocalizationInfoAsset().SetAppLanguage(CustomSystemLanguage::English);
    EXPECT_EQ(renderer->Sprite(), engine::Sprite::LoadAsset("flag"));  // nothing to apply: kept
}

TEST_F(LocalizerTest, TextEntriesShowRawPlaceholdersWithTheEntrysCasing) {
    UseLanguage(CustomSystemLanguage::English);
    engine::TextLabel* label = Label();
    Localizer* localizer = Make("_LEVEL_X", label);
    EXPECT_EQ(label->Text(), "Level {level_no}");
    // Changing the entry is followed by an explicit refresh, which applies the new casing to the
    // label.
    localizer->LocalizatorInfos()[0].SetLetterCasing(LetterCasing::UpperCase);
    localizer->OnLanguageChanged();
    // Casing covers the placeholder's name too, because an entry has no parameter values to put in
    // its place.
    EXPECT_EQ(label->Text(), "LEVEL {LEVEL_NO}");
}

TEST_F(LocalizerTest, ColourEntriesApplyTheSlotColoursCurrentValue) {
    // Shared with the getter registered below, so a colour assigned later through this pointer is
    // what the slot returns from then on.
    auto current = std::make_shared<engine::Color>(1, 0, 0, 1);
    // The type is registered before the asset is first read, because the asset file written below
    // names TestColor as a slot's type.
    Core::SlotAssetTypes::Register("TestColor", [current](const std::string& name) {
        auto color = std::make_shared<Core::SlotColor>(Core::SlotColor{[current] { return *current; }});
        return Core::SlotAsset::Of(std::move(color), "TestColor", name);
    });
    // Replaces the fixture's asset file. This works because nothing in this test has loaded the
    // asset yet.
    Write("localization/LocalizationInfoAsset.yaml",
          "_fallbackLanguage: English\n"
          "_phraseTables: [Phrases.tsv]\n"
          "_slotAssets:\n"
          "  - {key: GREETING, language: _english_en_us, type: TestColor, name: accent}\n");
    UseLanguage(CustomSystemLanguage::English);
    engine::TextLabel* label = Label();
    auto* image = engine::SceneManager::ActiveScene().CreateObject("Icon")->AddComponent<engine::Image>();
    Make("GREETING", label, LocalizationType::Color);
    Make("GREETING", image, LocalizationType::Color);
    EXPECT_EQ(label->Color(), engine::Color(1, 0, 0, 1));
    *current = {0, 0, 1, 1};
    // The slot asks its getter again on each refresh. The image was red after Make() and turns
    // blue here without the asset being loaded again.
    Localizer::LocalizatorInfo::RequestLocalizationUpdate.Invoke();
    EXPECT_EQ(image->Color(), engine::Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace l10ntest
