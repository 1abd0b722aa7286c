#pragma once
// Jenny's wardrobe view: shirts, trousers, shoes, head bands or bangs (her hats), hair and
// costumes, chosen as labels of her sprite library; and the muscle arms that a level swaps in.
// Unlocked from play position 60 on.
#include <string>

#include "characters/ICharacter.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/render/SpriteResolver.h"

class Jenny : public engine::Component, public ICharacter {
    ZERBIN_COMPONENT(Jenny)
public:
    static int UnlockLevel() { return UNLOCK_LEVEL; }
    static bool IsUnlockedStatic();

    bool IsUnlocked() override { return IsUnlockedStatic(); }
    void SetItem(const IWearable& item) override;
    void SetCurrentItems() override;
    // Marks the costume's non-standard parts bought.
    void BuyCostume(const std::string& costume) override;
    void SetCostumeItems(const std::string& costume) override;

    void SetShirt(const std::string& name);
    void SetPants(const std::string& name);
    void SetShoes(const std::string& name);
    void SetHat(const std::string& name);
    void SetHair(const std::string& name);
    void SetCostume(const std::string& name);
    void SetCurrentShirt();
    void SetCurrentPants();
    void SetCurrentShoes();
    void SetCurrentHat();
    void SetCurrentHair();
    void SetCurrentCostume();
    // Shows a muscle arm matching the stored shirt (not the one on show): the back arm for
    // index 0, the front arm otherwise. A stored shirt she does not have changes nothing.
    void ChangeMuscleArm(int index);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    static constexpr int UNLOCK_LEVEL = 60;
    static constexpr const char* CATEGORY_BODY = "body";
    static constexpr const char* CATEGORY_BACK_ARM_UPPER = "back_arm_upper";
    static constexpr const char* CATEGORY_BACK_ARM = "back_arm";
    static constexpr const char* CATEGORY_FRONT_ARM_UPPER = "front_arm_upper";
    static constexpr const char* CATEGORY_FRONT_ARM = "front_arm";
    static constexpr const char* CATEGORY_HIP = "hip";
    static constexpr const char* CATEGORY_BACK_LEG_UPPER = "back_leg_upper";
    static constexpr const char* CATEGORY_FRONT_LEG_UPPER = "front_leg_upper";
    static constexpr const char* CATEGORY_BACK_SHOE = "back_shoe";
    static constexpr const char* CATEGORY_FRONT_SHOE = "front_shoe";
    static constexpr const char* CATEGORY_HEAD_BAND = "head_band";
    static constexpr const char* CATEGORY_BANGS = "bangs";
    static constexpr const char* CATEGORY_HAIR = "hair";

    void Label(const engine::Ref<engine::SpriteResolver>& part, const char* category, const char* label);

    engine::Ref<engine::SpriteResolver> body;
    engine::Ref<engine::SpriteResolver> arm_back_upper;
    engine::Ref<engine::SpriteResolver> arm_back_lower;
    engine::Ref<engine::SpriteResolver> arm_front_upper;
    engine::Ref<engine::SpriteResolver> arm_front_lower;
    engine::Ref<engine::SpriteResolver> hip;
    engine::Ref<engine::SpriteResolver> leg_back;
    engine::Ref<engine::SpriteResolver> leg_front;
    engine::Ref<engine::SpriteResolver> shoe_back;
    engine::Ref<engine::SpriteResolver> shoe_front;
    engine::Ref<engine::SpriteResolver> head_band;
    engine::Ref<engine::SpriteResolver> bangs;
    engine::Ref<engine::SpriteResolver> hair;
};
