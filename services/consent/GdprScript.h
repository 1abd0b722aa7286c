#pragma once
// The privacy-consent popup: a localized title, text and accept button. Accepting marks the
// player as cleared (the saved "Gdpr_Control" becomes 1) and hides the popup.
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GdprScript : public engine::Component {
    ZERBIN_COMPONENT(GdprScript)
public:
    static constexpr const char* TITLE_KEY = "_GDPR_CONSENT_TITLE";
    static constexpr const char* TEXT_KEY = "_GDPR_CONSENT_TEXT";
    static constexpr const char* BUTTON_KEY = "_GDPR_CONSENT_BUTTON";

    void AcceptAndContinue();

    // Which listed US state the check found ("_US_Ca", "_US_Vi", or empty); only recorded.
    const std::string& IpCountryCode() const { return ipCountryCode; }
    void SetIpCountryCode(std::string code) { ipCountryCode = std::move(code); }

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::TextLabel> textHeader;
    engine::Ref<engine::TextLabel> textDescription;
    engine::Ref<engine::TextLabel> textAcceptButton;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> textDescAR;
    std::string ipCountryCode;
};
