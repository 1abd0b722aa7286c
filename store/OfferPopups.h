#pragma once
// The two offer popups of the offer manager that are not limited-time offers: the remove-ads
// offer and Lily's wardrobe gift for a rewarded ad.
#include <memory>
#include <vector>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "store/StoreGiftItem.h"
#include "store/StorePopup.h"

class RemoveAdsOfferPopup : public StorePopup<RemoveAdsOfferPopup> {
    ZERBIN_COMPONENT(RemoveAdsOfferPopup)
public:
    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::Canvas> _canvasPopup;
    engine::Ref<engine::Animator> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
};

class LilyCustomizationGiftOfferPopup : public StorePopup<LilyCustomizationGiftOfferPopup> {
    ZERBIN_COMPONENT(LilyCustomizationGiftOfferPopup)
public:
    // Asks for a rewarded ad; only a reward opens the gift.
    void ButtonOpen();
    void ButtonWearThis();
    // The first of Lily's items not bought yet, else 0.
    int ChooseGift() const;

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    void ActivatePopup2();

    engine::Ref<engine::Canvas> _canvasPopup;
    engine::Ref<engine::Animator> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    engine::Ref<engine::GameObject> _popup1;
    engine::Ref<engine::GameObject> _popup2;
    std::vector<engine::Ref<engine::GameObject>> _gifts;
    std::vector<StoreGiftItem> _giftItems;
};
