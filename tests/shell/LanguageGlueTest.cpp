/*
 * Checks how the saved language, the localization info and the scene components keep in step.
 * LocalizationInitializer applies the saved language at the start and writes later changes back,
 * SelectLanguagePanel changes the language through its buttons, and LocalizeLevel picks a variant
 * object and a position by the saved language. The components are wired by field name on an
 * inactive object, which is activated once its fields are filled. Expected results are read both
 * from PlayerPrefsManager and from what the scene shows, so a change that reaches only one side
 * fails.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Input.h"
#include "localization/LocalizationManager.h"
#include "platform/SettingsStore.h"
#include "shell/LocalizationInitializer.h"
#include "shell/LocalizeLevel.h"
#include "shell/SelectLanguagePanel.h"
#include "state/PlayerPrefsManager.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Core = DoredUvuraz::LocalizationSystem::Core;
using Core::CustomSystemLanguage;
using Core::LocalizationManager;

// Gives typed access to a component's field by name. The cast is unchecked, so F must be exactly
// the field's type. A wrong name fails the EXPECT but does not stop the function, which goes on to
// dereference the field.
template <class F>
F& Field(engine::Component& component, std::string_view name) {
    engine::FoundField f = engine::FindField(component, name);
    EXPECT_TRUE(f) << name;
    return *static_cast<F*>(f.field);
}

class LanguageGlueTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // Cleared before the base SetUp and again after the base TearDown, so a store set by one
        // test does not become the current one of the next.
        platform::SettingsStore::SetCurrent(nullptr);
        testsupport::EngineTest::SetUp();
    }
    void TearDown() override {
        testsupport::EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
    }
};

TEST_F(LanguageGlueTest, TheInitializerSavesLanguageChangesAndASecondOneLeavesOneSubscription) {
    // Saved before the scene loads, because the initializer reads the saved language when it comes
    // up.
    PlayerPrefsManager::SetCurrentLanguage(CustomSystemLanguage::Turkish);
    LoadScene("First", [](engine::Scene& s) { s.CreateObject("Localization")->AddComponent<LocalizationInitializer>(); });
    EXPECT_EQ(LocalizationManager::LocalizationInfoAsset().AppLanguage(), CustomSystemLanguage::Turkish);
    // Measured with one initializer in place. After the second scene brings another, the count
    // must be the same, neither doubled nor lost.
    const int listeners = LocalizationManager::LanguageSet.Count();
    LoadScene("Second", [](engine::Scene& s) { s.CreateObject("Localization")->AddComponent<LocalizationInitializer>(); });
    Frames(1);
    EXPECT_EQ(LocalizationManager::LanguageSet.Count(), listeners);

    // Changes the language through the localization info and not through the preferences, so the
    // saved value can only follow by way of the remaining subscription.
    LocalizationManager::LocalizationInfoAsset().SetAppLanguage(CustomSystemLanguage::Malay);
    EXPECT_EQ(PlayerPrefsManager::GetCurrentLanguage(), CustomSystemLanguage::Malay);
}

TEST_F(LanguageGlueTest, ThePanelSwitchesOnlyToAnotherLanguageShowsTheCurrentButtonAndClosesOnBackWhileOpen) {
    SelectLanguagePanel* panel = nullptr;
    engine::Button* english = nullptr;
    engine::Button* german = nullptr;
    LoadScene("Menu", [&](engine::Scene& s) {
        s.CreateObject("Localization")->AddComponent<LocalizationInitializer>();
        engine::GameObject* o = s.CreateObject("Panel");
        // Kept inactive until bg, popUp and buttons are filled in, so the panel does not start
        // with empty references. SetActive(true) at the end of the setup lets it start.
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        panel = o->AddComponent<SelectLanguagePanel>();
        engine::GameObject* bg = s.CreateObject("Bg");
        bg->SetActive(false);
        auto* popUp = s.CreateObject("PopUp")->AddComponent<engine::RectTransform>();
        // Each button gets an Image beside it, since the enabled state of that Image is how the
        // panel marks the current language.
        auto make = [&](const char* name) {
            engine::GameObject* b = s.CreateObject(name);
            b->AddComponent<engine::Image>();
            return b->AddComponent<engine::Button>();
        };
        english = make("English");
        german = make("German");
        Field<engine::Ref<engine::GameObject>>(*panel, "bg") = bg;
        Field<engine::Ref<engine::RectTransform>>(*panel, "popUp") = popUp;
        auto& buttons = Field<LanguageButtonDict>(*panel, "buttons");
        buttons[CustomSystemLanguage::English] = english;
        buttons[CustomSystemLanguage::German] = german;
        o->SetActive(true);
    });
    PlayerPrefsManager::SetCurrentLanguage(CustomSystemLanguage::English);
    Frames(1);
    auto& popUp = *Field<engine::Ref<engine::RectTransform>>(*panel, "popUp");
    auto& bg = *Field<engine::Ref<engine::GameObject>>(*panel, "bg");
    // The pop-up rests at y = -2500 while closed and at -150 while open. Both slides are over
    // within the 0.35 s that the test waits.
    EXPECT_EQ(popUp.AnchoredPosition().y, -2500);
    EXPECT_TRUE(english->GameObject().GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(german->GameObject().GetComponent<engine::Image>()->Enabled());

    engine::InputInjector::PressBack();  // closed: nothing happens
    Frames(2);
    EXPECT_FALSE(SelectLanguagePanel::isOpened);

    panel->Open();
    EXPECT_TRUE(bg.ActiveSelf());
    engine::Loop::RunFor(0.35);
    EXPECT_FLOAT_EQ(popUp.AnchoredPosition().y, -150);

    int changes = 0;
    // Counts how often the language is really set. The click on the current language must leave
    // the count at 0, and the click on German must raise it by exactly one.
    LocalizationManager::LanguageSet.Add([&](CustomSystemLanguage) { ++changes; });
    engine::Click(english->GameObject());  // the current one
    EXPECT_EQ(changes, 0);
    engine::Click(german->GameObject());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerPrefsManager::GetCurrentLanguage(), CustomSystemLanguage::German);
    EXPECT_FALSE(english->GameObject().GetComponent<engine::Image>()->Enabled());
    EXPECT_TRUE(german->GameObject().GetComponent<engine::Image>()->Enabled());
    EXPECT_TRUE(SelectLanguagePanel::isOpened);  // it stays open

    engine::InputInjector::PressBack();
    Frames(2);
    EXPECT_FALSE(SelectLanguagePanel::isOpened);
    // The background goes off as soon as the panel closes, while the pop-up still needs the run
    // below to slide back out.
    EXPECT_FALSE(bg.ActiveSelf());
    engine::Loop::RunFor(0.35);
    EXPECT_FLOAT_EQ(popUp.AnchoredPosition().y, -2500);
}

TEST_F(LanguageGlueTest, ALevelShowsTheVariantAndPositionOfTheSavedLanguageOrElseEnglish) {
    struct Case {
        CustomSystemLanguage saved;
        const char* shown;
        // The x of the spot the mover is sent to. The spots are numbered in the order they are
        // created: English 1, German 2, Hungarian 3.
        float x;
    };
    const Case cases[] = {
        {CustomSystemLanguage::German, "German", 2},
        {CustomSystemLanguage::Malay, "English", 1},    // not listed: English
        {CustomSystemLanguage::Hugarian, "Hungarian", 3}, // one value with Hungarian
    };
    // Each round saves a language and loads a scene of its own, because the variant is chosen when
    // the level starts.
    for (const auto& c : cases) {
        PlayerPrefsManager::SetCurrentLanguage(c.saved);
        LocalizeLevel* localize = nullptr;
        engine::GameObject* mover = nullptr;
        LoadScene("Level", [&](engine::Scene& s) {
            engine::GameObject* o = s.CreateObject("Localize");
            // Inactive while the dictionaries are filled, for the same reason as the panel above:
            // the choice needs complete lists.
            o->SetActive(false);
            localize = o->AddComponent<LocalizeLevel>();
            mover = s.CreateObject("Mover");
            Field<bool>(*localize, "_changePosition") = true;
            Field<bool>(*localize, "_activateObject") = true;
            Field<engine::Ref<engine::Transform>>(*localize, "_object") = &mover->Transform();
            auto& positions = Field<LanguagePositionDict>(*localize, "_langPositions");
            auto& objects = Field<LanguageObjectDict>(*localize, "_langObjects");
            // Counts up with each spot, so a position taken from the wrong language shows up as a
            // wrong x. Malay has no entry and must end at 1, the English spot.
            float x = 1;
            for (auto lang : {CustomSystemLanguage::English, CustomSystemLanguage::German, CustomSystemLanguage::Hungarian}) {
                engine::GameObject* spot = s.CreateObject("Spot");
                spot->Transform().SetPosition({x++, 0, 0});
                positions[lang] = &spot->Transform();
                objects[lang] = s.CreateObject(lang == CustomSystemLanguage::English ? "English"
                                               : lang == CustomSystemLanguage::German ? "German"
                                                                                      : "Hungarian");
            }
            o->SetActive(true);
        });
        Frames(1);
        ASSERT_NE(localize->ActiveObject(), nullptr);
        EXPECT_EQ(localize->ActiveObject()->Name(), c.shown);
        EXPECT_FLOAT_EQ(mover->Transform().Position().x, c.x);
        // Looks at all three variants, not only the chosen one: exactly the expected object may be
        // active and the other two must be off.
        for (const char* name : {"English", "German", "Hungarian"})
            EXPECT_EQ(engine::SceneManager::ActiveScene().Find(std::string("/") + name)->ActiveSelf(),
                      std::string(name) == c.shown)
                << name;
    }
}

}  // namespace
