/*
 * Switches the main menu between home, levels and wardrobe by swapping pairs of objects. Each tab
 * method first sets the looks and screens, then raises the close events of the other tabs. Start
 * picks the first tab from a static flag, and the file's small helpers skip references and events
 * that are not set.
 */
#include "shell/BottomPanel.h"

#include "engine/Registry.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "shell/SceneTransitionManager.h"

ZERBIN_REGISTER_COMPONENT(BottomPanel)

namespace {
// With only one of the pair set, that one still gets its half of the swap: b is shown, or a is
// hidden.
void Replace(const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b) {
    if (a && b) ExtensionMethods::ReplaceWith(a, b);
    else if (b) b->SetActive(true);
    else if (a) a->SetActive(false);
}
void Hide(const engine::Ref<engine::GameObject>& o) {
    if (o) o->SetActive(false);
}
void Raise(const std::shared_ptr<GameEvent>& e) {
    if (e) e->Raise();
}
}  // namespace

void BottomPanel::Start() {
    if (SceneTransitionManager::MainMenuShowCustomizationScreen) {
        // Cleared before the tab opens, so the request counts once and the next start of the menu
        // opens home.
        SceneTransitionManager::MainMenuShowCustomizationScreen = false;
        ButtonCustomization();
    } else {
        ButtonHome();
    }
}

// Also the way back from the wardrobe, which hides all six tab looks: these swaps bring one look
// of each tab back, with home selected.
void BottomPanel::ButtonHome() {
    Replace(_home, _homeActive);
    Replace(_levelsActive, _levels);
    Replace(_customizationActive, _customization);
    Replace(_customizationUI, _homeUIObjects);
    Replace(_customizationObjects, _homeObjects);
    Raise(_closeLevels);
    Raise(_closeCustomization);
}

void BottomPanel::ButtonLevels() {
    Replace(_levels, _levelsActive);
    Replace(_homeActive, _home);
    Replace(_customizationActive, _customization);
    Hide(_homeUIObjects);
    Hide(_customizationUI);
    Raise(_closeCustomization);
}

void BottomPanel::ButtonCustomization() {
    // Pointers are listed so that the references are not copied into the list. Both looks of each
    // tab go, which leaves no tab visible.
    for (const auto* look : {&_home, &_homeActive, &_levels, &_levelsActive, &_customization, &_customizationActive})
        Hide(*look);
    Replace(_homeUIObjects, _customizationUI);
    Replace(_homeObjects, _customizationObjects);
    Raise(_closeLevels);
}

void BottomPanel::HideBottomPanel() {
    // The bar moves to the front of the sibling list first and the home controls then move ahead
    // of it. Under one parent the order ends as home controls, bar, rest.
    Transform().SetAsFirstSibling();
    if (_homeUIObjects) _homeUIObjects->Transform().SetAsFirstSibling();
}

void BottomPanel::ShowBottomPanel() {
    // The mirror of HideBottomPanel: the bar moves last, so under one parent it again follows the
    // home controls directly.
    if (_homeUIObjects) _homeUIObjects->Transform().SetAsLastSibling();
    Transform().SetAsLastSibling();
}

void BottomPanel::Fields(engine::FieldVisitor& f) {
    f("_closeLevels", _closeLevels);
    f("_closeCustomization", _closeCustomization);
    f("_homeUIObjects", _homeUIObjects);
    f("_customizationUI", _customizationUI);
    f("_homeObjects", _homeObjects);
    f("_customizationObjects", _customizationObjects);
    f("_home", _home);
    f("_homeActive", _homeActive);
    f("_levels", _levels);
    f("_levelsActive", _levelsActive);
    f("_customization", _customization);
    f("_customizationActive", _customizationActive);
}

void BottomPanel::Methods(engine::MethodVisitor& m) {
    m("ButtonHome", [this] { ButtonHome(); });
    m("ButtonLevels", [this] { ButtonLevels(); });
    m("ButtonCustomization", [this] { ButtonCustomization(); });
    m("HideBottomPanel", [this] { HideBottomPanel(); });
    m("ShowBottomPanel", [this] { ShowBottomPanel(); });
}
