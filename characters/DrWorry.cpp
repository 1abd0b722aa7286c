/*
 * Dresses the character by turning item names into sprite labels. Constant tables map each shirt,
 * pair of pants, glasses or hair name to the labels of the parts it covers, and a costume row
 * names one item for each category. The setters look a name up and pass the labels through Label
 * to the sprite resolvers; a name without a row changes nothing. What is worn lives in
 * PlayerPrefsManager: the SetCurrent methods read it from there, while SetCostumeItems and
 * BuyCostume write to it without touching the view.
 */
#include "characters/DrWorry.h"

#include <array>
#include <cstring>

#include "characters/wardrobe/BodyParts.h"
#include "engine/Registry.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(DrWorry)

namespace {

using bodyparts::Costume;

// SetShirt reads the labels by index, so their order is fixed.
struct Shirt {
    const char* name;
    std::array<const char*, 5> labels;  // body, arm_back, arm_front, arm_back_upper, arm_front_upper
};
// A shirt always sets all five parts, even where it shares sprites: shirt_1 has its own body but
// names the standard arms, so the arms of the shirt worn before do not remain.
constexpr std::array<Shirt, 6> SHIRTS{{
    {"standard", {"drworry_body_0", "drworry_back_arm2_0", "drworry_front_arm2_0", "drworry_back_arm1_0", "drworry_front_arm1_0"}},
    {"shirt_1", {"drworry_body_1", "drworry_back_arm2_0", "drworry_front_arm2_0", "drworry_back_arm1_0", "drworry_front_arm1_0"}},
    {"shirt_2", {"drworry_body_2", "drworry_back_arm2_2", "drworry_front_arm2_2", "drworry_back_arm1_2", "drworry_front_arm1_2"}},
    {"shirt_3", {"drworry_body_3", "drworry_back_arm2_3", "drworry_front_arm2_3", "drworry_back_arm1_3", "drworry_front_arm1_3"}},
    {"shirt_4", {"drworry_body_4", "drworry_back_arm2_4", "drworry_front_arm2_4", "drworry_back_arm1_4", "drworry_front_arm1_4"}},
    {"shirt_5", {"drworry_body_5", "drworry_back_arm2_5", "drworry_front_arm2_5", "drworry_back_arm1_5", "drworry_front_arm1_5"}},
}};

struct Pants {
    const char* name;
    const char* hip;
    const char* back;
    const char* front;
};
// As with shirts, each row is complete: pants_2 names the standard hip again to replace any other.
constexpr std::array<Pants, 5> PANTS{{
    {"standard", "drworry_hip_0", "drworry_back_leg_0", "drworry_front_leg_0"},
    {"pants_1", "drworry_hip_1", "drworry_back_leg_1", "drworry_front_leg_1"},
    {"pants_2", "drworry_hip_0", "drworry_back_leg_2", "drworry_front_leg2"},
    {"pants_3", "drworry_hip_3", "drworry_back_leg_3", "drworry_front_leg_3"},
    {"pants_5", "drworry_hip_5", "drworry_back_leg_5", "drworry_front_leg_5"},
}};

struct Single {
    const char* name;
    const char* label;
};
// Item and label numbers do not run in step (glasses_2 shows drworry_glasses_3), so a label has to
// be looked up and cannot be built from the item's name.
constexpr std::array<Single, 5> GLASSES{{
    {"standard", "drworry_glasses"},
    {"glasses_1", "drworry_glasses_1"},
    {"glasses_2", "drworry_glasses_3"},
    {"glasses_3", "drworry_glasses_4"},
    {"glasses_4", "drworry_glasses_5"},
}};
constexpr std::array<Single, 3> HAIRS{{
    {"standard", "drworry_hair_0"},
    {"hair_1", "drworry_hair_1"},
    {"hair_2", "drworry_hair_2"},
}};

// Shirt, pants, (no shoes), hat, hair.
constexpr std::array<Costume, 6> COSTUMES{{
    {"standard", {"standard", "standard", "", "standard", "standard"}},
    {"costume_1", {"shirt_1", "pants_1", "", "standard", "hair_1"}},
    {"costume_2", {"shirt_2", "pants_2", "", "glasses_1", "hair_2"}},
    {"costume_3", {"shirt_3", "pants_3", "", "standard", "standard"}},
    {"costume_4", {"shirt_4", "standard", "", "standard", "standard"}},
    {"costume_5", {"shirt_5", "pants_5", "", "standard", "standard"}},
}};

// Runs parallel to a costume's items: entry i is the category of items[i]. Shoes keep their place
// although the rows leave them empty, otherwise hats and hair would shift.
constexpr std::array<Categories, 5> COSTUME_CATEGORIES{Categories::Shirts, Categories::Pants, Categories::Shoes,
                                                        Categories::Hats, Categories::Hairs};

// Searches from the top and returns a pointer into the constant table, or null when no row has the
// name; every caller tests for that. It works for any table whose rows have a name.
template <class Table>
auto Find(const Table& table, const std::string& name) -> decltype(&table[0]) {
    for (const auto& row : table)
        if (name == row.name) return &row;
    return nullptr;
}

constexpr const char* VIEW = "DrWorry";

}  // namespace

// Level 19 is still locked, level 20 is unlocked.
bool DrWorry::IsUnlockedStatic() { return PlayerPrefsManager::ReachedLevel() >= UNLOCK_LEVEL; }

// Ties each part to the name under which the visitor handles it; the strings are separate from the
// member names, so renaming a member does not rename its field.
void DrWorry::Fields(engine::FieldVisitor& f) {
    f("body", body);
    f("arm_back", arm_back);
    f("arm_front", arm_front);
    f("arm_back_upper", arm_back_upper);
    f("arm_front_upper", arm_front_upper);
    f("hip", hip);
    f("leg_back", leg_back);
    f("leg_front", leg_front);
    f("glasses", glasses);
    f("hair", hair);
}

// Dresses the view at once and again at the end of the frame. The second pass reads the stored
// items anew, so it picks up a change made during the frame.
void DrWorry::OnEnable() {
    SetCurrentItems();
    ExtensionMethods::WaitAndDoEndOfFrame(this, [this] { SetCurrentItems(); });
}

void DrWorry::Label(const engine::Ref<engine::SpriteResolver>& part, const char* category, const char* label) {
    bodyparts::SetLabel(part, category, label, VIEW);
}

// Only changes what is shown. A costume goes through SetCostume and so replaces shirt, pants,
// glasses and hair together.
void DrWorry::SetItem(const IWearable& item) {
    const std::string name = item.Name();
    switch (item.Categorie()) {
        case Categories::Shirts: SetShirt(name); break;
        case Categories::Pants: SetPants(name); break;
        case Categories::Shoes: break;
        case Categories::Hats: SetHat(name); break;
        case Categories::Hairs: SetHair(name); break;
        case Categories::Costumes: SetCostume(name); break;
    }
}

// Reads the four categories one by one and leaves the stored costume out, so a mix of parts from
// different costumes is shown as chosen.
void DrWorry::SetCurrentItems() {
    SetCurrentShirt();
    SetCurrentPants();
    SetCurrentHat();
    SetCurrentHair();
}

void DrWorry::SetCurrentShirt() { SetShirt(PlayerPrefsManager::GetCurrentItemName(Characters::DrWorry, Categories::Shirts)); }
void DrWorry::SetCurrentPants() { SetPants(PlayerPrefsManager::GetCurrentItemName(Characters::DrWorry, Categories::Pants)); }
void DrWorry::SetCurrentHat() { SetHat(PlayerPrefsManager::GetCurrentItemName(Characters::DrWorry, Categories::Hats)); }
void DrWorry::SetCurrentHair() { SetHair(PlayerPrefsManager::GetCurrentItemName(Characters::DrWorry, Categories::Hairs)); }
// Not part of SetCurrentItems: it would cover single items chosen over the costume.
void DrWorry::SetCurrentCostume() {
    SetCostume(PlayerPrefsManager::GetCurrentItemName(Characters::DrWorry, Categories::Costumes));
}

// For shirt_3 this sets the body and all four arm pieces to the labels ending in _3. An unknown
// name returns before any part is changed, so the view never shows half a shirt.
void DrWorry::SetShirt(const std::string& name) {
    const Shirt* s = Find(SHIRTS, name);
    if (!s) return;
    Label(body, CATEGORY_BODY, s->labels[0]);
    Label(arm_back, CATEGORY_ARM_BACK, s->labels[1]);
    Label(arm_front, CATEGORY_ARM_FRONT, s->labels[2]);
    Label(arm_back_upper, CATEGORY_ARM_BACK_UPPER, s->labels[3]);
    Label(arm_front_upper, CATEGORY_ARM_FRONT_UPPER, s->labels[4]);
}

void DrWorry::SetPants(const std::string& name) {
    const Pants* p = Find(PANTS, name);
    if (!p) return;
    Label(hip, CATEGORY_HIP, p->hip);
    Label(leg_back, CATEGORY_LEG_BACK, p->back);
    Label(leg_front, CATEGORY_LEG_FRONT, p->front);
}

// Hats are glasses here: the name is searched in the glasses table and sets the glasses part.
void DrWorry::SetHat(const std::string& name) {
    if (const Single* g = Find(GLASSES, name)) Label(glasses, CATEGORY_GLASSES, g->label);
}

void DrWorry::SetHair(const std::string& name) {
    if (const Single* h = Find(HAIRS, name)) Label(hair, CATEGORY_HAIR, h->label);
}

// Index 2 is left out because it holds the shoes. costume_2 puts on shirt_2, pants_2, glasses_1
// and hair_2.
void DrWorry::SetCostume(const std::string& name) {
    const Costume* c = Find(COSTUMES, name);
    if (!c) return;
    SetShirt(c->items[0]);
    SetPants(c->items[1]);
    SetHat(c->items[3]);
    SetHair(c->items[4]);
}

// Stores the parts without showing them. Empty entries are skipped, but "standard" is stored,
// since it has to replace the item chosen before: costume_4 stores shirt_4 and "standard" for
// pants, hat and hair.
void DrWorry::SetCostumeItems(const std::string& costume) {
    const Costume* c = Find(COSTUMES, costume);
    if (!c) return;
    for (std::size_t i = 0; i < COSTUME_CATEGORIES.size(); ++i)
        if (*c->items[i]) PlayerPrefsManager::SetCurrentItem(Characters::DrWorry, COSTUME_CATEGORIES[i], c->items[i]);
}

// Unlike SetCostumeItems this passes over "standard" parts, so costume_3 buys just shirt_3 and
// pants_3, and the standard costume buys nothing.
void DrWorry::BuyCostume(const std::string& costume) {
    const Costume* c = Find(COSTUMES, costume);
    if (!c) return;
    for (std::size_t i = 0; i < COSTUME_CATEGORIES.size(); ++i)
        if (*c->items[i] && std::strcmp(c->items[i], "standard") != 0 && std::strcmp(c->items[i], "none") != 0)
            PlayerPrefsManager::BuyItem(Characters::DrWorry, COSTUME_CATEGORIES[i], c->items[i]);
}
