/*
 * Slides a language picker in and out and applies the chosen language. Start wires the assigned
 * buttons to ChangeLanguage, which writes the language into the shared localization asset and then
 * repaints the buttons through ShowCurrent. Open and Close drive the same popup through one tween
 * handle and keep the static flag that LateUpdate reads for the back key.
 */
#include "shell/SelectLanguagePanel.h"

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "localization/LocalizationManager.h"

ZERBIN_REGISTER_COMPONENT(SelectLanguagePanel)
ZERBIN_ENGINE_SYSTEM(SelectLanguagePanel, SelectLanguagePanel::ResetStatics, SelectLanguagePanel::ResetStatics)

using DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage;
using DoredUvuraz::LocalizationSystem::Core::LocalizationManager;

void SelectLanguagePanel::Fields(engine::FieldVisitor& f) {
    f("bg", bg);
    f("popUp", popUp);
    f("buttons", buttons);
}

void SelectLanguagePanel::Methods(engine::MethodVisitor& m) {
    m("Open", [this] { Open(); });
    m("Close", [this] { Close(); });
    m("ChangeLanguage", std::function<void(int)>([this](int lang) { ChangeLanguage(static_cast<CustomSystemLanguage>(lang)); }));
}

void SelectLanguagePanel::Start() {
    isOpened = false;
    // Placed without a tween, so the first Open slides from -2500 to -150.
    if (popUp) popUp->SetAnchoredPosition({0, HIDDEN_Y});
    if (auto* own = GameObject().GetComponent<engine::RectTransform>()) own->Stretch();
    for (auto& [language, button] : buttons) {
        if (!button) continue;
        // Each handler captures its own copy of the key and so stays bound to its language after
        // the loop moves on.
        const CustomSystemLanguage lang = language;
        button->onClick.Add([this, lang] { ChangeLanguage(lang); }, this);
    }
    ShowCurrent();
}

void SelectLanguagePanel::LateUpdate() {
    if (isOpened && engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

void SelectLanguagePanel::Open() {
    isOpened = true;
    // Ends a slide still under way, so that a quick Open and Close do not leave two tweens moving
    // the same popup.
    _tween.Kill();
    if (popUp)
        _tween = engine::DOAnchorPosY(*popUp, SHOWN_Y, SLIDE_SECONDS).SetEase(engine::Ease::OutBack, SLIDE_OVERSHOOT);
    if (bg) bg->SetActive(true);
}

void SelectLanguagePanel::Close() {
    isOpened = false;
    _tween.Kill();
    if (popUp)
        _tween = engine::DOAnchorPosY(*popUp, HIDDEN_Y, SLIDE_SECONDS).SetEase(engine::Ease::InBack, SLIDE_OVERSHOOT);
    if (bg) bg->SetActive(false);
}

void SelectLanguagePanel::ChangeLanguage(CustomSystemLanguage lang) {
    auto& asset = LocalizationManager::LocalizationInfoAsset();
    // Picking the language already in use stops here, before the asset is written.
    if (lang == asset.AppLanguage()) return;
    asset.SetAppLanguage(lang);
    ShowCurrent();
}

void SelectLanguagePanel::ShowCurrent() {
    const CustomSystemLanguage current = LocalizationManager::LocalizationInfoAsset().AppLanguage();
    // Only the Image component is switched; the button object itself stays active.
    for (auto& [language, button] : buttons)
        if (button)
            if (auto* image = button->GameObject().GetComponent<engine::Image>()) image->SetEnabled(language == current);
}
