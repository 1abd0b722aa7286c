/*
 * Dresses Jenny by turning item names into sprite labels through fixed tables. A name comes from
 * an item handed in, from a costume, or from the choices stored in PlayerPrefsManager, and ends in
 * a Set method that looks up its row and labels the matching body parts. Showing and storing are
 * separate: the Set methods for single items and SetCostume change the picture, while
 * SetCostumeItems and BuyCostume change stored data. A name without a row leaves the parts as they
 * are.
 */
#include "characters/Jenny.h"

#include <array>
#include <cstring>

#include "characters/wardrobe/BodyParts.h"
#include "engine/Registry.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(Jenny)

namespace {

using bodyparts::Costume;

// One table row: an item name and up to three sprite labels. What a, b and c stand for differs
// from table to table and is given above each one; places a table does not use hold "".
struct Triple {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
};
// body, back_arm_upper, front_arm_upper
constexpr std::array<Triple, 5> SHIRTS{{
    {"standard", "jenny_body_0", "jenny_back_arm1", "jenny_front_arm1_0"},
    {"shirt_1", "jenny_body_1", "jenny_back_arm1", "jenny_front_arm1_0"},
    {"shirt_2", "jenny_body_2", "jenny_back_arm1", "jenny_front_arm1_0"},
    {"shirt_3", "jenny_body_3", "jenny_back_arm1_3", "jenny_front_arm1_3"},
    {"shirt_4", "jenny_body_4", "jenny_back_arm1_4", "jenny_front_arm1_4"},
}};
// hip, back_leg_upper, front_leg_upper
constexpr std::array<Triple, 5> PANTS{{
    {"standard", "jenny_hip_0", "jenny_back_pants_0", "jenny_front_pants_0"},
    {"pants_1", "jenny_hip_1", "jenny_back_pants_1", "jenny_front_pants_1"},
    {"pants_2", "jenny_hip_2", "jenny_back_pants_2", "jenny_front_pants_2"},
    {"pants_3", "jenny_hip_3", "jenny_back_pants_3", "jenny_front_pants_3"},
    {"pants_4", "jenny_hip_4", "jenny_back_pants_4", "jenny_front_pants_4"},
}};
// back_shoe, front_shoe
constexpr std::array<Triple, 4> SHOES{{
    {"standard", "jenny_Back_Shoe_0", "jenny_Front_Shoe_0", ""},
    {"shoes_1", "jenny_Back_Shoe_1", "jenny_Front_Shoe_1", ""},
    {"shoes_2", "jenny_Back_Shoe_2", "jenny_Front_Shoe_2", ""},
    {"shoes_3", "jenny_Back_Shoe_3", "jenny_Front_Shoe_3", ""},
}};
// hair
constexpr std::array<Triple, 4> HAIRS{{
    {"standard", "Jenny_Hair_0", "", ""},
    {"hair_1", "Jenny_Hair_1", "", ""},
    {"hair_2", "Jenny_Hair_3", "", ""},
    {"hair_3", "Jenny_Hair_4", "", ""},
}};
// Hats on the head band ("a"), or on the bangs part ("b").
constexpr std::array<Triple, 5> HATS{{
    {"standard", "Jenny_HeadBand_0", "", ""},
    {"hat_1", "Jenny_HeadBand_Gray", "", ""},
    {"hat_2", "jenny_HeadBand_Purple", "", ""},
    {"hat_3", "", "Jenny_Bangs_2", ""},
    {"hat_4", "", "Jenny_Bangs_3", ""},
}};
// Stored shirt -> front upper arm, back upper arm.
constexpr std::array<Triple, 5> MUSCLE_ARMS{{
    {"standard", "jenny_front_musclarm1_0", "jenny_back_musclearm1_0", ""},
    {"shirt_1", "jenny_front_musclarm1_0", "jenny_back_musclearm1_0", ""},
    {"shirt_2", "jenny_front_musclarm1_0", "jenny_back_musclearm1_0", ""},
    {"shirt_3", "jenny_front_musclarm1_3", "jenny_back_musclearm1_3", ""},
    {"shirt_4", "jenny_front_musclarm1_4", "jenny_back_musclearm1_4", ""},
}};
// The lower arms look the same with every shirt, so they need no table; the upper arms vary
// because they carry the sleeve.
constexpr const char* FRONT_MUSCLE_LOWER = "jenny_front_musclearm2_0_0";
constexpr const char* BACK_MUSCLE_LOWER = "jenny_back_musclearm2_0";

// The items stand in the order of COSTUME_CATEGORIES: shirt, trousers, shoes, hat, hair. Each must
// be a name from the matching table above, except "none" in the hat place, which SetHat treats as
// a bare head. "standard" there would put on the default head band instead.
constexpr std::array<Costume, 5> COSTUMES{{
    {"standard", {"standard", "standard", "standard", "standard", "standard"}},
    {"costume_1", {"shirt_1", "pants_1", "shoes_1", "hat_3", "hair_1"}},
    {"costume_2", {"shirt_2", "pants_2", "shoes_2", "none", "standard"}},
    {"costume_3", {"shirt_3", "pants_3", "shoes_3", "hat_4", "standard"}},
    {"costume_4", {"shirt_4", "pants_4", "standard", "hat_1", "hair_2"}},
}};

// Entry i names the category of a costume's items[i]. SetCostume relies on the same order with
// written-out indices, so a change here must be made there and in COSTUMES too.
constexpr std::array<Categories, 5> COSTUME_CATEGORIES{Categories::Shirts, Categories::Pants, Categories::Shoes,
                                                        Categories::Hats, Categories::Hairs};

// Linear search by exact name. The result points into a constexpr table and stays valid for the
// whole run; null means that the name has no row.
template <class Table>
auto Find(const Table& table, const std::string& name) -> decltype(&table[0]) {
    for (const auto& row : table)
        if (name == row.name) return &row;
    return nullptr;
}

constexpr const char* VIEW = "Jenny";

}  // namespace

// Reads the stored progress on each call, so the answer changes as soon as that does: 59 is still
// locked, 60 is unlocked.
bool Jenny::IsUnlockedStatic() { return PlayerPrefsManager::ReachedLevel() >= UNLOCK_LEVEL; }

void Jenny::Fields(engine::FieldVisitor& f) {
    f("body", body);
    f("arm_back_upper", arm_back_upper);
    f("arm_back_lower", arm_back_lower);
    f("arm_front_upper", arm_front_upper);
    f("arm_front_lower", arm_front_lower);
    f("hip", hip);
    f("leg_back", leg_back);
    f("leg_front", leg_front);
    f("shoe_back", shoe_back);
    f("shoe_front", shoe_front);
    f("head_band", head_band);
    f("bangs", bangs);
    f("hair", hair);
}

void Jenny::Methods(engine::MethodVisitor& m) {
    // Lets the method be called by its name. The lambda holds a plain `this`, so it must not be
    // called after the component is gone.
    m("ChangeMuscleArm", std::function<void(int)>([this](int index) { ChangeMuscleArm(index); }));
}

void Jenny::OnEnable() {
    SetCurrentItems();
    // The second pass reads the stored names again, so a choice stored later in this frame is
    // shown as well.
    ExtensionMethods::WaitAndDoEndOfFrame(this, [this] { SetCurrentItems(); });
}

void Jenny::Label(const engine::Ref<engine::SpriteResolver>& part, const char* category, const char* label) {
    bodyparts::SetLabel(part, category, label, VIEW);
}

// Changes the look without storing anything, so an item can be tried on; SetCurrentItems brings
// the stored outfit back.
void Jenny::SetItem(const IWearable& item) {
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

// Costumes are left out on purpose of the design: SetCostumeItems stores a costume as five
// separate items, and these calls read exactly those five categories.
void Jenny::SetCurrentItems() {
    SetCurrentShirt();
    SetCurrentPants();
    SetCurrentShoes();
    SetCurrentHat();
    SetCurrentHair();
}

void Jenny::SetCurrentShirt() { SetShirt(PlayerPrefsManager::GetCurrentItemName(Characters::Jenny, Categories::Shirts)); }
void Jenny::SetCurrentPants() { SetPants(PlayerPrefsManager::GetCurrentItemName(Characters::Jenny, Categories::Pants)); }
void Jenny::SetCurrentShoes() { SetShoes(PlayerPrefsManager::GetCurrentItemName(Characters::Jenny, Categories::Shoes)); }
void Jenny::SetCurrentHat() { SetHat(PlayerPrefsManager::GetCurrentItemName(Characters::Jenny, Categories::Hats)); }
void Jenny::SetCurrentHair() { SetHair(PlayerPrefsManager::GetCurrentItemName(Characters::Jenny, Categories::Hairs)); }
// Uses the name stored under Costumes itself, which may differ from the five items stored one by
// one. Calling it puts the whole costume over whatever is shown.
void Jenny::SetCurrentCostume() {
    SetCostume(PlayerPrefsManager::GetCurrentItemName(Characters::Jenny, Categories::Costumes));
}

// Relabels both upper arms along with the body, because the sleeves belong to the shirt. This also
// replaces an upper muscle arm put there by ChangeMuscleArm.
void Jenny::SetShirt(const std::string& name) {
    const Triple* s = Find(SHIRTS, name);
    if (!s) return;
    Label(body, CATEGORY_BODY, s->a);
    Label(arm_back_upper, CATEGORY_BACK_ARM_UPPER, s->b);
    Label(arm_front_upper, CATEGORY_FRONT_ARM_UPPER, s->c);
}

void Jenny::SetPants(const std::string& name) {
    const Triple* p = Find(PANTS, name);
    if (!p) return;
    Label(hip, CATEGORY_HIP, p->a);
    Label(leg_back, CATEGORY_BACK_LEG_UPPER, p->b);
    Label(leg_front, CATEGORY_FRONT_LEG_UPPER, p->c);
}

void Jenny::SetShoes(const std::string& name) {
    const Triple* s = Find(SHOES, name);
    if (!s) return;
    Label(shoe_back, CATEGORY_BACK_SHOE, s->a);
    Label(shoe_front, CATEGORY_FRONT_SHOE, s->b);
}

void Jenny::SetHat(const std::string& name) {
    // Must come before the lookup: "none" has no row in HATS and would otherwise leave the old hat
    // on.
    if (name == "none") {
        bodyparts::SetActive(bangs, false);
        bodyparts::SetActive(head_band, false);
        return;
    }
    const Triple* h = Find(HATS, name);
    if (!h) return;
    // An empty first label marks a hat drawn on the bangs part. hat_1 has "Jenny_HeadBand_Gray"
    // here and shows the head band; hat_3 has "" and shows "Jenny_Bangs_2" on the bangs. Each
    // branch hides the other part first, so two hats never show together.
    if (*h->a) {
        bodyparts::SetActive(bangs, false);
        bodyparts::SetActive(head_band, true);
        Label(head_band, CATEGORY_HEAD_BAND, h->a);
    } else {
        bodyparts::SetActive(head_band, false);
        bodyparts::SetActive(bangs, true);
        Label(bangs, CATEGORY_BANGS, h->b);
    }
}

void Jenny::SetHair(const std::string& name) {
    if (const Triple* h = Find(HAIRS, name)) Label(hair, CATEGORY_HAIR, h->a);
}

void Jenny::SetCostume(const std::string& name) {
    const Costume* c = Find(COSTUMES, name);
    if (!c) return;
    // Fixed positions in the order of COSTUME_CATEGORIES.
    SetShirt(c->items[0]);
    SetPants(c->items[1]);
    SetShoes(c->items[2]);
    SetHat(c->items[3]);
    SetHair(c->items[4]);
}

// Stores "standard" and "none" like other names, so parts of the previous outfit do not stay
// behind. The view is not refreshed here; SetCurrentItems or SetCostume does that.
void Jenny::SetCostumeItems(const std::string& costume) {
    const Costume* c = Find(COSTUMES, costume);
    if (!c) return;
    for (std::size_t i = 0; i < COSTUME_CATEGORIES.size(); ++i)
        PlayerPrefsManager::SetCurrentItem(Characters::Jenny, COSTUME_CATEGORIES[i], c->items[i]);
}

void Jenny::BuyCostume(const std::string& costume) {
    const Costume* c = Find(COSTUMES, costume);
    if (!c) return;
    // "standard" and "none" are not things to buy. For costume_4 this buys shirt_4, pants_4, hat_1
    // and hair_2 and passes over the standard shoes. The costume is not put on or stored as
    // current.
    for (std::size_t i = 0; i < COSTUME_CATEGORIES.size(); ++i)
        if (std::strcmp(c->items[i], "standard") != 0 && std::strcmp(c->items[i], "none") != 0)
            PlayerPrefsManager::BuyItem(Characters::Jenny, COSTUME_CATEGORIES[i], c->items[i]);
}

void Jenny::ChangeMuscleArm(int index) {
    // MUSCLE_ARMS lists the front arm first and the back arm second, the reverse of the arm
    // columns in SHIRTS. With shirt_3 stored, index 1 gives "jenny_front_musclarm1_3" and index 0
    // "jenny_back_musclearm1_3".
    const Triple* arm = Find(MUSCLE_ARMS, PlayerPrefsManager::GetCurrentItemName(Characters::Jenny, Categories::Shirts));
    if (!arm) return;
    if (index != 0) {
        Label(arm_front_upper, CATEGORY_FRONT_ARM_UPPER, arm->a);
        Label(arm_front_lower, CATEGORY_FRONT_ARM, FRONT_MUSCLE_LOWER);
    } else {
        Label(arm_back_upper, CATEGORY_BACK_ARM_UPPER, arm->b);
        Label(arm_back_lower, CATEGORY_BACK_ARM, BACK_MUSCLE_LOWER);
    }
}
