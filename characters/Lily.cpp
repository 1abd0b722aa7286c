/*
 * Dresses Lily by mapping item names to sprite labels and by switching body part objects on and
 * off. Shirts, shoes and hair are plain table lookups, whereas trousers and skirts are handled in
 * code, since they decide which of skirts, legs and trouser legs are visible. Stored choices come
 * from PlayerPrefsManager and are applied when the component is enabled; trying on an item or
 * costume changes just the picture. SetPants sets each visibility it depends on, so outfits can
 * follow one another in any order.
 */
#include "characters/Lily.h"

#include <array>
#include <cstring>

#include "characters/wardrobe/BodyParts.h"
#include "engine/Registry.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "state/PlayerPrefsManager.h"

// Makes the component known to the engine's registry under its class name.
ZERBIN_REGISTER_COMPONENT(Lily)

namespace {

using bodyparts::Costume;

// Labels for one shirt with its sleeves. The left arm takes the "Front" sprites and the right arm
// the "Back" ones; the same pairing holds for legs and feet.
struct Shirt {
    const char* name;
    const char* body;
    const char* leftArm;
    const char* rightArm;
};
// Labels are lookup keys, so their spelling must match the sprite library letter for letter. Two
// shirts may share sleeves, as color and black do.
constexpr std::array<Shirt, 5> SHIRTS{{
    {"standard", "Lily_Body", "Lily_Front_Arm1_2", "Liliy_Back_Arm1"},
    {"red", "Lily_Body_1", "Lily_Front_Arm1_1", "Liliy_Back_Arm1_1"},
    {"pink", "Lily_Body_2", "Lily_Front_Arm1_3", "Liliy_Back_Arm1_3_0"},
    {"color", "Lily_Body_3", "Lily_Front_Arm1", "Liliy_Back_Arm1_3"},
    {"black", "Lily_Body_4", "Lily_Front_Arm1", "Liliy_Back_Arm1_3"},
}};

struct Shoes {
    const char* name;
    const char* left;
    const char* right;
};
constexpr std::array<Shoes, 6> SHOES{{
    {"standard", "Lily_Front_Leg1_2", "Lily_Back_Leg1"},
    {"black", "Lily_Front_Leg1_1", "Lily_Back_Leg1_1"},
    {"black_white", "Lily_Front_Leg1_3", "Lily_Back_Leg1_2"},
    {"blue", "Lily_Front_Leg1", "Lily_Back_Leg1_3"},
    {"red", "Lily_RedConverse_Front", "Lily_RedConverse_Back"},
    {"sport", "Lily_SportShoe_Front", "Lily_SportShoe_Back"},
}};

// The bangs and both ponytails are set together, so a row needs all three labels even where it
// reuses the standard ones, as "bangs" does for the ponytails.
struct Hair {
    const char* name;
    const char* bangs;
    const char* left;
    const char* right;
};
constexpr std::array<Hair, 3> HAIRS{{
    {"standard", "Lily_Bangs", "HairPiece1", "HairPiece_2"},
    {"braid", "Lily_Bangs_1", "HairPiece1_1", "HairPiece_2_1"},
    {"bangs", "Lily_Bangs_2", "HairPiece1", "HairPiece_2"},
}};

// Items in the order of COSTUME_CATEGORIES. The names for trousers and hats have no table to check
// against: they must equal the constants that SetPants and SetHat compare with.
constexpr std::array<Costume, 5> COSTUMES{{
    {"standard", {"standard", "standard", "standard", "none", "standard"}},
    {"red", {"red", "red", "black", "none", "braid"}},
    {"pink", {"pink", "blue_short", "black_white", "none", "standard"}},
    {"color", {"color", "blue_long", "blue", "yellow", "bangs"}},
    {"black", {"black", "brown", "black_white", "red", "bangs"}},
}};

// Pairs with Costume::items by index; SetCostumeItems and BuyCostume walk both together.
constexpr std::array<Categories, 5> COSTUME_CATEGORIES{Categories::Shirts, Categories::Pants, Categories::Shoes,
                                                        Categories::Hats, Categories::Hairs};

// Gives the row with exactly this name, or null. The row type follows from the table, so one
// template serves shirts, shoes, hair and costumes.
template <class Table>
auto Find(const Table& table, const std::string& name) -> decltype(&table[0]) {
    for (const auto& row : table)
        if (name == row.name) return &row;
    return nullptr;
}

constexpr const char* VIEW = "Lily";

}  // namespace

void Lily::Fields(engine::FieldVisitor& f) {
    f("body", body);
    f("hip", hip);
    f("leftUpperArm", leftUpperArm);
    f("rightUpperArm", rightUpperArm);
    f("leftLeg", leftLeg);
    f("rightLeg", rightLeg);
    f("leftPants", leftPants);
    f("rightPants", rightPants);
    f("leftFoot", leftFoot);
    f("rightFoot", rightFoot);
    f("bangs", bangs);
    f("leftPonytail", leftPonytail);
    f("rightPonytail", rightPonytail);
    f("hat", hat);
    f("standardSkirt", standardSkirt);
    f("redSkirt", redSkirt);
    f("pocket", pocket);
}

void Lily::OnEnable() {
    SetCurrentItems();
    // Applies the outfit once more at the end of the frame with freshly read names, so that stored
    // changes made in between are not lost from view.
    ExtensionMethods::WaitAndDoEndOfFrame(this, [this] { SetCurrentItems(); });
}

void Lily::Label(const engine::Ref<engine::SpriteResolver>& part, const char* category, const char* label) {
    bodyparts::SetLabel(part, category, label, VIEW);
}

// For a costume the name stands for a whole set, which SetCostume spreads over the five other
// setters.
void Lily::SetItem(const IWearable& item) {
    const std::string name = item.Name();
    switch (item.Categorie()) {
        case Categories::Shirts: SetShirt(name); break;
        case Categories::Pants: SetPants(name); break;
        case Categories::Shoes: SetShoes(name); break;
        case Categories::Hats: SetHat(name); break;
        case Categories::Hairs: SetHair(name); break;
        case Categories::Costumes: SetCostume(name); break;
    }
}

// Goes by the five single categories. A costume shows up here once SetCostumeItems has stored its
// parts.
void Lily::SetCurrentItems() {
    SetCurrentShirt();
    SetCurrentPants();
    SetCurrentShoes();
    SetCurrentHat();
    SetCurrentHair();
}

void Lily::SetCurrentShirt() { SetShirt(PlayerPrefsManager::GetCurrentItemName(Characters::Lily, Categories::Shirts)); }
void Lily::SetCurrentPants() { SetPants(PlayerPrefsManager::GetCurrentItemName(Characters::Lily, Categories::Pants)); }
void Lily::SetCurrentShoes() { SetShoes(PlayerPrefsManager::GetCurrentItemName(Characters::Lily, Categories::Shoes)); }
void Lily::SetCurrentHat() { SetHat(PlayerPrefsManager::GetCurrentItemName(Characters::Lily, Categories::Hats)); }
void Lily::SetCurrentHair() { SetHair(PlayerPrefsManager::GetCurrentItemName(Characters::Lily, Categories::Hairs)); }

void Lily::SetShirt(const std::string& name) {
    const Shirt* s = Find(SHIRTS, name);
    if (!s) return;
    Label(body, CATEGORY_UPPER_BODY, s->body);
    Label(leftUpperArm, CATEGORY_LEFT_ARM_UPPER, s->leftArm);
    Label(rightUpperArm, CATEGORY_RIGHT_ARM_UPPER, s->rightArm);
}

void Lily::SetPants(const std::string& name) {
    using bodyparts::ObjectOf;
    // The pocket goes with the standard skirt alone, so it is hidden up front and shown again in
    // that one case.
    bodyparts::SetActive(pocket, false);
    const bool standard = name == ITEM_STANDARD;
    if (standard || name == PANTS_RED) {
        // A skirt over bare legs.
        if (standard) bodyparts::ReplaceWith(redSkirt.Get(), standardSkirt.Get(), VIEW);
        else bodyparts::ReplaceWith(standardSkirt.Get(), redSkirt.Get(), VIEW);
        // The legs differ between the two skirts; the shorts below use the same leg sprites as the
        // red skirt.
        Label(leftLeg, CATEGORY_LEFT_LEG, standard ? "Lily_Front_Leg2" : "Lily_Front_Leg2_1");
        Label(rightLeg, CATEGORY_RIGHT_LEG, standard ? "Lily_Back_Leg2" : "Lily_Back_Leg2_1");
        Label(hip, CATEGORY_HIP, "Lily_Hip");
        // ReplaceWith takes the object that gives way first and the one that takes its place
        // second. Here the trouser legs make room for bare legs; the long trousers below swap the
        // same pairs the other way round.
        bodyparts::ReplaceWith(ObjectOf(leftPants), ObjectOf(leftLeg), VIEW);
        bodyparts::ReplaceWith(ObjectOf(rightPants), ObjectOf(rightLeg), VIEW);
        if (standard) bodyparts::SetActive(pocket, true);
        return;
    }
    if (name == PANTS_BLUESHORT) {
        // Shorts over the legs: both shown.
        Label(hip, CATEGORY_HIP, "Lily_Hip_1");
        Label(leftLeg, CATEGORY_LEFT_LEG, "Lily_Front_Leg2_1");
        Label(rightLeg, CATEGORY_RIGHT_LEG, "Lily_Back_Leg2_1");
        Label(leftPants, CATEGORY_LEFT_PANTS, "Lily_Shorts_Front");
        Label(rightPants, CATEGORY_RIGHT_PANTS, "Lily_Shorts_Back");
        // Each part is switched explicitly because the previous outfit is unknown: a skirt leaves
        // the trouser legs replaced, long trousers leave the bare legs replaced, and shorts need
        // both.
        bodyparts::SetActive(standardSkirt, false);
        bodyparts::SetActive(redSkirt, false);
        bodyparts::SetActive(leftPants, true);
        bodyparts::SetActive(leftLeg, true);
        bodyparts::SetActive(rightPants, true);
        bodyparts::SetActive(rightLeg, true);
        bodyparts::SetActive(hip, true);
        return;
    }
    // Trailing underscore because `long` is a keyword. Both kinds of long trousers switch the same
    // objects and differ in their labels alone.
    const bool long_ = name == PANTS_BLUELONG;
    if (long_ || name == PANTS_BROWN) {
        // Long trousers in place of the legs.
        Label(hip, CATEGORY_HIP, long_ ? "Lily_Hip_2" : "Lily_Hip_3");
        Label(leftPants, CATEGORY_LEFT_PANTS, long_ ? "Lily_PantsLong_Front" : "Lily_KargoPants_Frontleg");
        Label(rightPants, CATEGORY_RIGHT_PANTS, long_ ? "Lily_PantsLong_Back" : "Lily_KargoPants_Backleg");
        // Skirts are separate objects that relabelling the hip does not remove, so both are
        // switched off.
        bodyparts::SetActive(standardSkirt, false);
        bodyparts::SetActive(redSkirt, false);
        bodyparts::ReplaceWith(ObjectOf(leftLeg), ObjectOf(leftPants), VIEW);
        bodyparts::ReplaceWith(ObjectOf(rightLeg), ObjectOf(rightPants), VIEW);
        bodyparts::SetActive(hip, true);
    }
}

void Lily::SetShoes(const std::string& name) {
    const Shoes* s = Find(SHOES, name);
    if (!s) return;
    Label(leftFoot, CATEGORY_LEFT_FOOT, s->left);
    Label(rightFoot, CATEGORY_RIGHT_FOOT, s->right);
}

// Lily's standard look has no hat, so "standard" and "none" mean the same here. Other unknown
// names keep the present hat.
void Lily::SetHat(const std::string& name) {
    if (name == ITEM_NONE || name == ITEM_STANDARD) {
        bodyparts::SetActive(hat, false);
    } else if (name == HAT_YELLOW || name == HAT_RED) {
        bodyparts::SetActive(hat, true);
        // By now the name is one of two, so anything but yellow is the red beret.
        Label(hat, CATEGORY_HAT, name == HAT_YELLOW ? "Lily_BeretYellow" : "Lily_BeretREd");
    }
}

void Lily::SetHair(const std::string& name) {
    const Hair* h = Find(HAIRS, name);
    if (!h) return;
    Label(bangs, CATEGORY_BANGS, h->bangs);
    Label(leftPonytail, CATEGORY_PONYTAIL_LEFT, h->left);
    Label(rightPonytail, CATEGORY_PONYTAIL_RIGHT, h->right);
}

// Shows the costume without storing it. The "color" costume, for example, gives the color shirt,
// long blue trousers, blue shoes, the yellow hat and the "bangs" hair.
void Lily::SetCostume(const std::string& name) {
    const Costume* c = Find(COSTUMES, name);
    if (!c) return;
    SetShirt(c->items[0]);
    SetPants(c->items[1]);
    SetShoes(c->items[2]);
    SetHat(c->items[3]);
    SetHair(c->items[4]);
}

// Writes a name for every category, "none" and "standard" included, so that going from "color" to
// "pink" also clears the stored yellow hat.
void Lily::SetCostumeItems(const std::string& costume) {
    const Costume* c = Find(COSTUMES, costume);
    if (!c) return;
    for (std::size_t i = 0; i < COSTUME_CATEGORIES.size(); ++i)
        PlayerPrefsManager::SetCurrentItem(Characters::Lily, COSTUME_CATEGORIES[i], c->items[i]);
}

void Lily::BuyCostume(const std::string& costume) {
    // Buys just the parts that are not free defaults: "pink" buys the pink shirt, blue_short and
    // black_white, and passes over the hat "none" and the standard hair.
    if (const Costume* c = Find(COSTUMES, costume))
        for (std::size_t i = 0; i < COSTUME_CATEGORIES.size(); ++i)
            if (std::strcmp(c->items[i], ITEM_STANDARD) != 0 && std::strcmp(c->items[i], ITEM_NONE) != 0)
                PlayerPrefsManager::BuyItem(Characters::Lily, COSTUME_CATEGORIES[i], c->items[i]);
    // Buying also makes the costume the stored outfit. This line stands outside the `if`, but an
    // unknown costume still changes nothing, since SetCostumeItems does its own lookup. The view
    // follows at the next SetCurrentItems.
    SetCostumeItems(costume);
}
