/*
 * Activates the assigned skip popup; without one the click does nothing.
 */
#include "shell/SkipPopupButton.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(SkipPopupButton)

void SkipPopupButton::ButtonSkip() {
    if (_skipPopup) _skipPopup->SetActive(true);
}
