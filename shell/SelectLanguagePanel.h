#pragma once
// The sliding language picker: one button per offered language, the current one showing its
// image; picking another language switches the whole game at once (saved, every live localized
// component refreshed, the play order reloaded). The back key closes the panel while it is
// open. Open and Close are bound to buttons in the scene data.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "localization/CustomSystemLanguage.h"
#include "shell/LanguageDictionaries.h"

class SelectLanguagePanel : public engine::Component {
    ZERBIN_COMPONENT(SelectLanguagePanel)
public:
    static constexpr float HIDDEN_Y = -2500;
    static constexpr float SHOWN_Y = -150;
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float SLIDE_OVERSHOOT = 1.05f;

    static inline bool isOpened = false;

    void Open();
    void Close();
    void ChangeLanguage(DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage lang);

    void Start() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    static void ResetStatics() { isOpened = false; }

private:
    // Each button's image shows only for the current application language.
    void ShowCurrent();

    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::RectTransform> popUp;
    LanguageButtonDict buttons;
    engine::Tween _tween;
};
