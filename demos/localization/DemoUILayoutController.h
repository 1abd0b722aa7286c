#pragma once
// The localization demo's screen: two sample phrases shown in the chosen language and four
// language buttons. The samples are localized when the screen starts and again after every
// language change while it is enabled.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "localization/CustomSystemLanguage.h"
#include "localization/LocalizableString.h"

class DemoUILayoutController : public engine::Component {
    ZERBIN_COMPONENT(DemoUILayoutController)
public:
    using Language = DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage;

    static constexpr const char* SAMPLE_KEY_1 = "END_101_1";
    static constexpr const char* SAMPLE_KEY_2 = "END_101_2";

    void LocalizeTexts();
    void OnLanguageSet(Language language);
    void SampleMethod(DoredUvuraz::LocalizationSystem::Core::LocalizableString& localizableString);
    // Saves the language, refreshes every localized label and localizes the samples again
    // (also when it is the language already chosen).
    void SetLanguage(Language language);

    void OnEnglishLanguageSelected() { SetLanguage(Language::English); }
    void OnTurkishLanguageSelected() { SetLanguage(Language::Turkish); }
    void OnRussianLanguageSelected() { SetLanguage(Language::Russian); }
    void OnArabicLanguageSelected() { SetLanguage(Language::Arabic); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { LocalizeTexts(); }
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::TextLabel> _sampleLocalizationTarget1;
    engine::Ref<engine::TextLabel> _sampleLocalizationTarget2;
    engine::Ref<engine::TextLabel> _sampleLocalizationTarget3;
    engine::Ref<engine::TextLabel> _sampleLocalizationTarget4;
};
