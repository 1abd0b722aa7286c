/*
 * Declares the wardrobe as a component that other code can reach through ICharacter, with the work
 * split into private setters by kind of garment. The setters that take a name are handed the
 * choice. Those that take none must find it themselves. The constants spell the categories and
 * labels, and the references below them hold the parts that wear them, so a change to the sprite
 * library's spelling has to be matched here.
 */
#pragma once
// Lily's wardrobe view: puts shirts, pants (skirts, shorts, long trousers), shoes, berets,
// hair styles and whole costumes on her body by choosing labels of her sprite library, and
// shows the stored items each time she is enabled. She is always unlocked.
#include <string>

#include "characters/ICharacter.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/SpriteResolver.h"

class Lily : public engine::Component, public ICharacter {
    ZERBIN_COMPONENT(Lily)
public:
    // Answers without reading any stored progress, unlike the ProgressCharacter classes, which
    // compare the reached level with a threshold.
    bool IsUnlocked() override { return true; }
    void SetItem(const IWearable& item) override;
    void SetCurrentItems() override;
    // Marks the costume's non-standard parts bought, then stores all its parts as worn (also
    // for a name it does not know, which stores nothing).
    void BuyCostume(const std::string& costume) override;
    void SetCostumeItems(const std::string& costume) override;

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void SetShirt(const std::string& name);
    void SetPants(const std::string& name);
    void SetShoes(const std::string& name);
    void SetHat(const std::string& name);
    void SetHair(const std::string& name);
    void SetCostume(const std::string& name);
    // This group covers shirt, pants, shoes, hat and hair but has no costume member, in keeping
    // with BuyCostume, which stores a costume as its separate parts.
    void SetCurrentShirt();
    void SetCurrentPants();
    void SetCurrentShoes();
    void SetCurrentHat();
    void SetCurrentHair();
    // Takes plain C strings, so the constants below pass straight through, while a std::string
    // name has to be handed over with c_str().
    void Label(const engine::Ref<engine::SpriteResolver>& part, const char* category, const char* label);

    // These are pointers to characters. Comparing one with a std::string compares the text, but
    // comparing two of them with == compares addresses.
    static constexpr const char* CATEGORY_UPPER_BODY = "upper_body";
    static constexpr const char* CATEGORY_HIP = "hip";
    static constexpr const char* CATEGORY_LEFT_ARM_UPPER = "left_arm_upper";
    static constexpr const char* CATEGORY_RIGHT_ARM_UPPER = "right_arm_upper";
    static constexpr const char* CATEGORY_LEFT_LEG = "left_leg";
    static constexpr const char* CATEGORY_RIGHT_LEG = "right_leg";
    static constexpr const char* CATEGORY_LEFT_PANTS = "left_pants";
    static constexpr const char* CATEGORY_RIGHT_PANTS = "right_pants";
    static constexpr const char* CATEGORY_LEFT_FOOT = "left_foot";
    static constexpr const char* CATEGORY_RIGHT_FOOT = "right_foot";
    static constexpr const char* CATEGORY_BANGS = "bangs";
    static constexpr const char* CATEGORY_PONYTAIL_LEFT = "ponytail_left";
    static constexpr const char* CATEGORY_PONYTAIL_RIGHT = "ponytail_right";
    static constexpr const char* CATEGORY_HAT = "hat";
    static constexpr const char* ITEM_STANDARD = "standard";
    static constexpr const char* ITEM_NONE = "none";
    static constexpr const char* PANTS_RED = "red";
    static constexpr const char* PANTS_BLUESHORT = "blue_short";
    static constexpr const char* PANTS_BLUELONG = "blue_long";
    static constexpr const char* PANTS_BROWN = "brown";
    static constexpr const char* HAT_YELLOW = "yellow";
    static constexpr const char* HAT_RED = "red";

    // The fourteen resolvers stand in the same order as the fourteen category constants, from
    // upper_body to hat. A new body part needs an entry in both lists.
    engine::Ref<engine::SpriteResolver> body;
    engine::Ref<engine::SpriteResolver> hip;
    engine::Ref<engine::SpriteResolver> leftUpperArm;
    engine::Ref<engine::SpriteResolver> rightUpperArm;
    engine::Ref<engine::SpriteResolver> leftLeg;
    engine::Ref<engine::SpriteResolver> rightLeg;
    engine::Ref<engine::SpriteResolver> leftPants;
    engine::Ref<engine::SpriteResolver> rightPants;
    engine::Ref<engine::SpriteResolver> leftFoot;
    engine::Ref<engine::SpriteResolver> rightFoot;
    engine::Ref<engine::SpriteResolver> bangs;
    engine::Ref<engine::SpriteResolver> leftPonytail;
    engine::Ref<engine::SpriteResolver> rightPonytail;
    engine::Ref<engine::SpriteResolver> hat;
    // These three are whole game objects, not resolvers, so Label cannot act on them and they have
    // no category constant.
    engine::Ref<engine::GameObject> standardSkirt;
    engine::Ref<engine::GameObject> redSkirt;
    engine::Ref<engine::GameObject> pocket;
};
