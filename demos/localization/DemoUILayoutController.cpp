/*
 * Fills two sample labels by key and keeps them in step with the chosen language. A language
 * button calls SetLanguage, which hands the choice to the localization info asset; the LanguageSet
 * event then leads through OnLanguageSet back to LocalizeTexts. The event is heard only between
 * OnEnable and OnDisable.
 */
#include "demos/localization/DemoUILayoutController.h"

#include "engine/Registry.h"
#include "localization/LetterCasing.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationManagerExtensions.h"

ZERBIN_REGISTER_COMPONENT(DemoUILayoutController)

using DoredUvuraz::LocalizationSystem::Core::LetterCasing;
using DoredUvuraz::LocalizationSystem::Core::LocalizableString;
using DoredUvuraz::LocalizationSystem::Core::LocalizationManager;
using DoredUvuraz::LocalizationSystem::Core::LocalizationManagerExtensions;

// Only subscribes; the first texts come from Start, and later ones from the event.
void DemoUILayoutController::OnEnable() {
    LocalizationManager::LanguageSet.Add([this](Language language) { OnLanguageSet(language); }, this);
}

void DemoUILayoutController::OnDisable() { LocalizationManager::LanguageSet.RemoveOwner(this); }

// The argument is not needed, as LocalizeTexts passes only keys and casing.
void DemoUILayoutController::OnLanguageSet(Language) { LocalizeTexts(); }

void DemoUILayoutController::LocalizeTexts() {
    LocalizationManagerExtensions::Localize(_sampleLocalizationTarget1, SAMPLE_KEY_1, LetterCasing::Default);
    LocalizationManagerExtensions::Localize(_sampleLocalizationTarget2, SAMPLE_KEY_2, LetterCasing::Default);
}

// Fills the fourth label from a string object instead of a key and casing. LocalizeTexts does not
// touch that label.
void DemoUILayoutController::SampleMethod(LocalizableString& localizableString) {
    LocalizationManagerExtensions::Localize(_sampleLocalizationTarget4, localizableString);
}

void DemoUILayoutController::SetLanguage(Language language) {
    // LocalizeTexts is not called here, because the refresh arrives through LanguageSet.
    LocalizationManager::LocalizationInfoAsset().SetAppLanguage(language);
}

void DemoUILayoutController::Fields(engine::FieldVisitor& f) {
    f("_sampleLocalizationTarget1", _sampleLocalizationTarget1);
    f("_sampleLocalizationTarget2", _sampleLocalizationTarget2);
    f("_sampleLocalizationTarget3", _sampleLocalizationTarget3);
    f("_sampleLocalizationTarget4", _sampleLocalizationTarget4);
}

void DemoUILayoutController::Methods(engine::MethodVisitor& m) {
    m("LocalizeTexts", [this] { LocalizeTexts(); });
    m("OnEnglishLanguageSelected", [this] { OnEnglishLanguageSelected(); });
    m("OnTurkishLanguageSelected", [this] { OnTurkishLanguageSelected(); });
    m("OnRussianLanguageSelected", [this] { OnRussianLanguageSelected(); });
    m("OnArabicLanguageSelected", [this] { OnArabicLanguageSelected(); });
    // Callers by name pass a plain int, which has to be the numeric value of a Language member
    // because the cast does not check it.
    m("SetLanguage", std::function<void(int)>([this](int language) { SetLanguage(static_cast<Language>(language)); }));
}
