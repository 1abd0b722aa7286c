/*
 * Turns a click on a text label into an opened page: OnPointerClick asks the label for the link
 * under the pointer and passes a non-empty result to OpenLink, which checks the scheme first.
 */
#include "services/consent/GdprTermsAndPrivacyTMPScript.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/ui/Text.h"
#include "platform/sdk/UrlOpener.h"

ZERBIN_REGISTER_COMPONENT(GdprTermsAndPrivacyTMPScript)

void GdprTermsAndPrivacyTMPScript::OnPointerClick(engine::PointerEventData& eventData) {
    auto* label = GameObject().GetComponent<engine::TextLabel>();
    if (!label) return;
    const std::string link = label->LinkAt(eventData.position);
    if (!link.empty()) OpenLink(link);
}

bool GdprTermsAndPrivacyTMPScript::OpenLink(const std::string& link) {
    if (link.rfind("https://", 0) != 0) {
        engine::Log::Warning("A consent link that is not an https address was not opened");
        return false;
    }
    platform::UrlOpener::OpenURL(link);
    return true;
}
