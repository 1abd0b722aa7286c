#pragma once
// The VIP offer: the subscription's localized weekly price and the store's disclaimer, with a
// buy button for the VIP product.
#include <memory>

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "store/IAPButtonHandler.h"
#include "store/StorePopup.h"

class VIPPopup : public StorePopup<VIPPopup> {
    ZERBIN_COMPONENT(VIPPopup)
public:
    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::Canvas> _canvasBG;
    engine::Ref<engine::Canvas> _canvasPopup;
    engine::Ref<engine::Animator> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    engine::Ref<IAPButtonHandler> _vipButton;
    engine::Ref<engine::TextLabel> _priceText;
    engine::Ref<engine::TextLabel> _disclaimerText;
};
