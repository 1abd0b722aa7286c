#pragma once
// The main menu's VIP button. For a player who is not VIP it opens the VIP offer by itself at
// most once a calendar day (never on the first launch); for a VIP player it hides and, once
// every seven days, opens the weekly gift.
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

class VIPButton : public engine::Component {
    ZERBIN_COMPONENT(VIPButton)
public:
    static constexpr const char* KEY_LASTVIPOFFERDAY = "last_vip_offer_day";

    engine::GameObject* ButtonVIP();
    void DisableVIPButton();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::GameObject* Create(const std::string& name, const char* field);
    void CheckWeeklyGift();
    void CheckDailyOffer();
    void OpenDailyOffer();

    engine::Ref<engine::Transform> _UICanvasTransform;
    std::string _VIPPopupPrefab;
    std::string _VIPWeeklyGiftPopupPrefab;
};
