#pragma once
// The popup that offers bulbs (coins) for a rewarded ad, a hidden child of the screen canvas
// shown each time the store closes. It shows the remote reward amount as "+N"; the bulbs and
// the reward events follow only when the ad reports a reward.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class WatchAdPopup : public engine::Component {
    ZERBIN_COMPONENT(WatchAdPopup)
public:
    // Asks for a rewarded ad and hides the popup at once.
    void WatchButton();
    void CloseButton();

    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::TextLabel> _rewardedBulbText;
    int _rewardedBulbAmount = 20;
};
