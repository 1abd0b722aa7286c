#pragma once
// A button that plays a rewarded ad for coins: it shows the remote reward amount as "+N" and,
// when the ad was watched to the end, adds the coins and reports the reward under its
// analytics key ("c_Rewarded_Gameplay" or "c_Rewarded_LevelEnd", set in the scene).
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class RewardedButton : public engine::Component {
    ZERBIN_COMPONENT(RewardedButton)
public:
    // Asks for a rewarded ad; the coins follow only when the ad reports a reward.
    void ButtonRewarded();

    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    int Amount() const { return _amount; }

private:
    // Adds the coins and sends the reward events for `analyticsKey` at play position `position`.
    static void GrantReward(int amount, const std::string& analyticsKey, int position);

    std::string _analyticsKey = "c_Rewarded_LevelEnd";
    engine::Ref<engine::TextLabel> _amountText;  // default: the first label among the children
    int _amount = 0;
};
