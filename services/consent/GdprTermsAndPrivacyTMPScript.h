#pragma once
// Makes the links inside the consent popup's rich text (the terms and privacy pages) open in the
// browser: a click on the label opens the id of the link under the pointer. Only https
// addresses are opened; any other link id is logged and ignored.
#include <string>

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

class GdprTermsAndPrivacyTMPScript : public engine::Component, public engine::IPointerClickHandler {
    ZERBIN_COMPONENT(GdprTermsAndPrivacyTMPScript)
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Opens `link` when it is an https address.
    static bool OpenLink(const std::string& link);
};
