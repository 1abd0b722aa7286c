/*
 * Declares an engine component that also serves the wardrobe through ICharacter. The setters that
 * take a name change only the sprites, the SetCurrent ones fetch that name from the stored choice
 * first, and the two costume methods of the interface change only stored data. A caller that wants
 * a costume both kept and seen therefore needs one of each kind.
 */
#pragma once
// Dr Worry's wardrobe view: shirts (with matching arms), trousers, glasses (his hats), hair
// and costumes, chosen as labels of his sprite library. He has no shoes. Unlocked from play
// position 20 on.
#include <string>

#include "characters/ICharacter.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/render/SpriteResolver.h"

class DrWorry : public engine::Component, public ICharacter {
    ZERBIN_COMPONENT(DrWorry)
public:
    static int UnlockLevel() { return UNLOCK_LEVEL; }
    // Static, so the lock can be checked without an instance; IsUnlocked forwards to it.
    static bool IsUnlockedStatic();

    bool IsUnlocked() override { return IsUnlockedStatic(); }
    // Shoes are ignored.
    void SetItem(const IWearable& item) override;
    void SetCurrentItems() override;
    // Marks the costume's non-standard parts bought.
    void BuyCostume(const std::string& costume) override;
    // Stores the choice only; SetCostume or SetCurrentItems makes it visible.
    void SetCostumeItems(const std::string& costume) override;

    // The setters by name ignore a name they do not know and keep the present look.
    void SetShirt(const std::string& name);
    void SetPants(const std::string& name);
    void SetHat(const std::string& name);
    void SetHair(const std::string& name);
    void SetCostume(const std::string& name);
    void SetCurrentShirt();
    void SetCurrentPants();
    void SetCurrentHat();
    void SetCurrentHair();
    void SetCurrentCostume();

    // Applies the stored items whenever the component is enabled.
    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    static constexpr int UNLOCK_LEVEL = 20;
    // The category strings go to the sprite resolver together with a label, so they have to match
    // the sprite library.
    static constexpr const char* CATEGORY_BODY = "body";
    static constexpr const char* CATEGORY_ARM_BACK = "arm_back";
    static constexpr const char* CATEGORY_ARM_FRONT = "arm_front";
    static constexpr const char* CATEGORY_ARM_BACK_UPPER = "arm_back_upper";
    static constexpr const char* CATEGORY_ARM_FRONT_UPPER = "arm_front_upper";
    static constexpr const char* CATEGORY_HIP = "hip";
    static constexpr const char* CATEGORY_LEG_BACK = "leg_back";
    static constexpr const char* CATEGORY_LEG_FRONT = "leg_front";
    static constexpr const char* CATEGORY_GLASSES = "glasses";
    static constexpr const char* CATEGORY_HAIR = "hair";

    // Sets one part's label and adds the view's name to the call.
    void Label(const engine::Ref<engine::SpriteResolver>& part, const char* category, const char* label);

    // The parts are not created here; Fields exposes each of them to the visitor by name.
    engine::Ref<engine::SpriteResolver> body;
    engine::Ref<engine::SpriteResolver> arm_back;
    engine::Ref<engine::SpriteResolver> arm_front;
    engine::Ref<engine::SpriteResolver> arm_back_upper;
    engine::Ref<engine::SpriteResolver> arm_front_upper;
    engine::Ref<engine::SpriteResolver> hip;
    engine::Ref<engine::SpriteResolver> leg_back;
    engine::Ref<engine::SpriteResolver> leg_front;
    engine::Ref<engine::SpriteResolver> glasses;
    engine::Ref<engine::SpriteResolver> hair;
};
