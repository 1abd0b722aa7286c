/*
 * Opens the hint panel from a button, relying on the panel's static IsOpen flag, which the copy
 * sets in its own Awake, to refuse a second one.
 */
#include "shell/HintPanelButton.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "shell/HintPanel.h"

ZERBIN_REGISTER_COMPONENT(HintPanelButton)

engine::GameObject* HintPanelButton::ButtonHints() {
    if (HintPanel::IsOpen) return nullptr;
    if (!_hintPanelPrefab || !_parent) {
        engine::Log::Error("HintPanelButton: the hint panel or its parent is not set");
        return nullptr;
    }
    engine::GameObject* panel = engine::Instantiate(*_hintPanelPrefab, _parent.Get());
    // The source panel is kept hidden, so its copy has to be switched on.
    panel->SetActive(true);
    return panel;
}

void HintPanelButton::Fields(engine::FieldVisitor& f) {
    f("_hintPanelPrefab", _hintPanelPrefab);
    f("_parent", _parent);
}

void HintPanelButton::Methods(engine::MethodVisitor& m) { m("ButtonHints", [this] { ButtonHints(); }); }
