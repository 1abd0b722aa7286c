#pragma once
// The popup that offers coins for a rewarded ad, shown by the screen canvas whenever the store
// screen closes. It shows the remote reward amount as "+N"; the coins follow only when the ad
// reports a reward.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class WatchAdPopup : public engine::Component {
    ZERBIN_COMPONENT(WatchAdPopup)
public:
    // Asks for a rewarded ad and hides the popup at once.
    void ButtonWatch();
    void ButtonClose();

    void Start() override;
    void Fields(engine::FieldVisitor& f) override { f("_amountText", _amountText); }
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::TextLabel> _amountText;
    int _amount = 0;
};
