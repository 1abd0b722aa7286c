#pragma once
// The VIP player's weekly gift: a present that, once opened, gives one wardrobe item the player
// does not own yet, of a character already unlocked.
#include <memory>
#include <vector>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "state/CharacterTypes.h"
#include "store/StoreGiftItem.h"
#include "store/StorePopup.h"

class VIPWeeklyGiftPopup : public StorePopup<VIPWeeklyGiftPopup> {
    ZERBIN_COMPONENT(VIPWeeklyGiftPopup)
public:
    static constexpr int DRWORRY_UNLOCK_LEVEL = 20;
    static constexpr int JENNY_UNLOCK_LEVEL = 60;

    // Opens the present.
    void ButtonOpen() { ActivatePopup2(); }
    // Reloads the main menu with the wardrobe open.
    void ButtonWearThis();
    // Lily always; Dr Worry and Jenny once the reached play position unlocks them.
    static bool IsCharacterUnlocked(Characters character);
    // The gift of the opened present: the first unowned item of an unlocked character, else 0.
    int ChooseGift() const;

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    void ActivatePopup2();

    engine::Ref<engine::Canvas> _canvasBG;
    engine::Ref<engine::Canvas> _canvasPopup;
    engine::Ref<engine::Animator> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC_VIP;
    std::shared_ptr<engine::AnimatorController> _lilyRAC_popup;
    engine::Ref<engine::GameObject> _popup1;
    engine::Ref<engine::GameObject> _popup2;
    std::vector<engine::Ref<engine::GameObject>> _gifts;
    std::vector<StoreGiftItem> _giftItems;
};
