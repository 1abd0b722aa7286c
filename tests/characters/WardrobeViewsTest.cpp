// The wardrobe views on the shipped character templates and sprite libraries: which labels and
// parts each item shows, what costumes store and buy, and when characters unlock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "characters/DrWorry.h"
#include "characters/ItemSO.h"
#include "characters/Jenny.h"
#include "characters/Lily.h"
#include "characters/ProgressCharacters.h"
#include "engine/Fields.h"
#include "engine/Scene.h"
#include "engine/render/SpriteResolver.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "state/PlayerPrefsManager.h"
#include "tests/support/EngineFixture.h"

namespace {

// The lambda runs while the program's globals are set up, before a test body starts, so the
// variable is in the environment before the tests touch stored settings. The last argument, 0,
// keeps a value that the environment already has.
const bool PASS_PHRASE_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    return true;
}();

// Stands in for a shop item so that a view can be dressed by category and name without reading an
// item table. Price and IsDefault are constants here, so only the ItemSO test below says anything
// about real prices and defaults.
struct Wear : IWearable {
    // In each initialiser the outer name is the field and the name in parentheses is the parameter
    // that hides it. The move empties the by-value copy, not the caller's string.
    Wear(Characters c, Categories k, std::string n) : c(c), k(k), n(std::move(n)) {}
    std::string Name() const override { return n; }
    Characters Character() const override { return c; }
    Categories Categorie() const override { return k; }
    int Price() const override { return 0; }
    bool IsDefault() const override { return false; }
    Characters c;
    Categories k;
    std::string n;
};

// Each test runs on a new fixture object and therefore on a new, empty store. Part, LabelOf and
// Shown read below root, so Make has to be called before them.
class WardrobeViewsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        (void)PASS_PHRASE_SET;
        // The store is made current before a scene or template exists, so whatever the views read
        // or write lands in this test's memory.
        platform::SettingsStore::SetCurrent(store);
        LoadScene("Wardrobe", [](engine::Scene&) {});
    }
    // The engine is taken down first, while the store is still current, so code that runs during
    // the teardown can still reach its settings.
    void TearDown() override {
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
    }

    // Creates the template, keeps it in root for the path helpers and returns its view component.
    // Items that the view should pick up by itself must be stored before this call, because the
    // frame below already applies them.
    template <class T>
    T* Make(const std::string& templateName) {
        root = engine::InstantiateTemplate(templateName);
        EXPECT_NE(root, nullptr);
        Frames(1);
        return root->GetComponent<T>();
    }
    // Paths are relative to the template's root object, as in "Hat". The path is added to the
    // failure text because one test looks up many parts.
    engine::GameObject& Part(const std::string& path) const {
        engine::Transform* t = root->Transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t->GameObject();
    }
    // Compares the label chosen in the sprite library rather than the picture, so the tests pin
    // down which entry a view picks.
    std::string LabelOf(const std::string& path) const {
        return Part(path).GetComponent<engine::SpriteResolver>()->GetLabel();
    }
    bool Shown(const std::string& path) const { return Part(path).ActiveSelf(); }

    // Kept as a field, not only handed to SettingsStore, because the DrWorry test asks it directly
    // whether a key was written.
    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
    engine::GameObject* root = nullptr;
};

// Checks the levels on both sides of the DrWorry and Jenny limits: 19 and 20, then 59 and 60. The
// other three are checked at the level where they open and at the row before it.
TEST_F(WardrobeViewsTest, CharactersUnlockAtTheirPlayPositions) {
    struct Case {
        int reached;
        bool drWorry, jenny, rirerEro, gymmy, judy;
    };
    // The rows must stay in rising order. The reached level is only ever raised here, so a lower
    // row after a higher one would be checked at the higher level.
    for (const Case& c : {Case{1, false, false, false, false, false}, Case{19, false, false, false, false, false},
                          Case{20, true, false, false, false, false}, Case{59, true, false, false, false, false},
                          Case{60, true, true, false, false, false}, Case{120, true, true, true, false, false},
                          Case{150, true, true, true, true, false}, Case{200, true, true, true, true, true}}) {
        // Climbs from the previous row's level to this one by making the last reached level
        // current and then raising it. The assertion ends the test if a raise is refused; without
        // it the loop would never finish.
        while (PlayerPrefsManager::ReachedLevel() < c.reached) {
            PlayerPrefsManager::SetCurrentLevel(PlayerPrefsManager::ReachedLevel());
            ASSERT_TRUE(PlayerPrefsManager::IncreaseReachedLevel());
        }
        SCOPED_TRACE(c.reached);
        EXPECT_EQ(DrWorry::IsUnlockedStatic(), c.drWorry);
        EXPECT_EQ(Jenny::IsUnlockedStatic(), c.jenny);
        // These three are asked through an object, while DrWorry and Jenny answer through static
        // functions that need none.
        RirerEro r;
        Gymmy g;
        Judy j;
        EXPECT_EQ(r.IsUnlocked(), c.rirerEro);
        EXPECT_EQ(g.IsUnlocked(), c.gymmy);
        EXPECT_EQ(j.IsUnlocked(), c.judy);
    }
    EXPECT_EQ(DrWorry::UnlockLevel(), 20);
    EXPECT_EQ(Jenny::UnlockLevel(), 60);
    Judy judy;
    // Judy can be asked whether she is unlocked, but setting her current items has to fail loudly
    // instead of doing nothing.
    EXPECT_THROW(judy.SetCurrentItems(), std::logic_error);
}

// Nothing calls SetItem here: the three names are stored before Make, so the labels can only come
// from what the view reads for itself when it starts.
TEST_F(WardrobeViewsTest, LilyShowsTheStoredItemsWhenEnabled) {
    PlayerPrefsManager::SetCurrentItem(Characters::Lily, Categories::Shirts, "pink");
    PlayerPrefsManager::SetCurrentItem(Characters::Lily, Categories::Hats, "red");
    PlayerPrefsManager::SetCurrentItem(Characters::Lily, Categories::Hairs, "braid");
    Make<Lily>("CharacterLily");
    // The stored name is mapped to a label, not pasted into it: "pink" becomes number 2 on the
    // body, and the same shirt also relabels the upper arm.
    EXPECT_EQ(LabelOf("Body"), "Lily_Body_2");
    EXPECT_EQ(LabelOf("RightUpperArm"), "Liliy_Back_Arm1_3_0");
    EXPECT_TRUE(Shown("Hat"));
    EXPECT_EQ(LabelOf("Hat"), "Lily_BeretREd");
    EXPECT_EQ(LabelOf("LeftPonytail"), "HairPiece1_1");
    EXPECT_EQ(LabelOf("LeftFoot"), "Lily_Front_Leg1_2");  // nothing stored: standard
}

// Dresses one object several times in a row, so each step also proves that the parts switched by
// the step before are put back. Starting each step from a new Lily would miss a part left on or
// off.
TEST_F(WardrobeViewsTest, LilysPantsSwapSkirtsLegsAndPocket) {
    Lily* lily = Make<Lily>("CharacterLily");
    // Long trousers replace the leg, so LeftLeg goes off as LeftPants comes on.
    lily->SetItem(Wear(Characters::Lily, Categories::Pants, "blue_long"));
    EXPECT_FALSE(Shown("StandardSkirt"));
    EXPECT_FALSE(Shown("LeftLeg"));
    EXPECT_TRUE(Shown("LeftPants"));
    EXPECT_EQ(LabelOf("Hip"), "Lily_Hip_2");
    EXPECT_FALSE(Shown("Pocket"));

    // Coming from the long trousers, the legs have to be switched on again, not merely left alone.
    lily->SetItem(Wear(Characters::Lily, Categories::Pants, "standard"));
    EXPECT_TRUE(Shown("StandardSkirt"));
    EXPECT_FALSE(Shown("RedSkirt"));
    EXPECT_TRUE(Shown("LeftLeg"));
    EXPECT_TRUE(Shown("RightLeg"));
    EXPECT_FALSE(Shown("LeftPants"));
    EXPECT_TRUE(Shown("Pocket"));

    // The red item is a skirt too, so it trades places with the standard one. The legs stay and
    // take a label of their own, and the pocket goes with the standard skirt.
    lily->SetItem(Wear(Characters::Lily, Categories::Pants, "red"));
    EXPECT_TRUE(Shown("RedSkirt"));
    EXPECT_FALSE(Shown("StandardSkirt"));
    EXPECT_FALSE(Shown("Pocket"));
    EXPECT_EQ(LabelOf("LeftLeg"), "Lily_Front_Leg2_1");

    // Unlike the long pair, short trousers show the trouser part and the leg together.
    lily->SetItem(Wear(Characters::Lily, Categories::Pants, "blue_short"));
    EXPECT_TRUE(Shown("LeftPants"));
    EXPECT_TRUE(Shown("LeftLeg"));
    EXPECT_FALSE(Shown("RedSkirt"));

    // An unknown name only hides the pocket.
    lily->SetItem(Wear(Characters::Lily, Categories::Pants, "standard"));
    // The standard skirt is put on just before, which brings the pocket back; otherwise it would
    // already be hidden and the check would prove nothing.
    lily->SetItem(Wear(Characters::Lily, Categories::Pants, "kilt"));
    EXPECT_FALSE(Shown("Pocket"));
    EXPECT_TRUE(Shown("StandardSkirt"));
}

// A costume is a bundle whose parts have their own names: "black" brings the brown pants, the
// black_white shoes, the red hat and the bangs. Buying it marks each of these as bought and also
// stores it as the current item.
TEST_F(WardrobeViewsTest, BuyingALilyCostumeBuysItsPartsAndWearsThem) {
    Lily* lily = Make<Lily>("CharacterLily");
    lily->BuyCostume("black");
    using C = Categories;
    EXPECT_TRUE(PlayerPrefsManager::IsItemBought(Characters::Lily, C::Shirts, "black"));
    EXPECT_TRUE(PlayerPrefsManager::IsItemBought(Characters::Lily, C::Pants, "brown"));
    EXPECT_TRUE(PlayerPrefsManager::IsItemBought(Characters::Lily, C::Shoes, "black_white"));
    EXPECT_TRUE(PlayerPrefsManager::IsItemBought(Characters::Lily, C::Hats, "red"));
    EXPECT_TRUE(PlayerPrefsManager::IsItemBought(Characters::Lily, C::Hairs, "bangs"));
    EXPECT_EQ(PlayerPrefsManager::GetCurrentItemName(Characters::Lily, C::Pants), "brown");
    EXPECT_EQ(PlayerPrefsManager::GetCurrentItemName(Characters::Lily, C::Hats), "red");

    // Standard parts ("standard", and "none" for hats) are never marked bought.
    lily->BuyCostume("red");
    // The red costume comes without a hat. "none" replaces the red hat stored by the black
    // costume, yet gets no bought mark.
    EXPECT_FALSE(PlayerPrefsManager::IsItemBought(Characters::Lily, C::Hats, "none"));
    EXPECT_EQ(PlayerPrefsManager::GetCurrentItemName(Characters::Lily, C::Hats), "none");
    // An unknown costume buys and stores nothing.
    lily->BuyCostume("gold");
    // The shirt is still the one from the red costume, which shows that "gold" did not overwrite
    // it.
    EXPECT_EQ(PlayerPrefsManager::GetCurrentItemName(Characters::Lily, C::Shirts), "red");
}

// Starts from stored pants_3 so that the change is visible: the front leg goes from label 3 to
// label 0 while the body takes number 4. SetItem is judged by the labels on show, SetCostumeItems
// by the names it stores.
TEST_F(WardrobeViewsTest, DrWorrysFourthCostumeKeepsTheStandardPants) {
    PlayerPrefsManager::SetCurrentItem(Characters::DrWorry, Categories::Pants, "pants_3");
    DrWorry* dw = Make<DrWorry>("CharacterDrWorry");
    EXPECT_EQ(LabelOf("LegFront"), "drworry_front_leg_3");
    dw->SetItem(Wear(Characters::DrWorry, Categories::Costumes, "costume_4"));
    EXPECT_EQ(LabelOf("Body"), "drworry_body_4");
    EXPECT_EQ(LabelOf("Hip"), "drworry_hip_0");
    EXPECT_EQ(LabelOf("LegFront"), "drworry_front_leg_0");
    dw->SetCostumeItems("costume_4");
    EXPECT_EQ(PlayerPrefsManager::GetCurrentItemName(Characters::DrWorry, Categories::Pants), "standard");
    // Asks the raw store, because this shows that no shoe entry was written at all, which a name
    // read back could not prove.
    EXPECT_FALSE(store->HasKey("current_item_DrWorryShoes"));
    dw->BuyCostume("costume_2");
    EXPECT_TRUE(PlayerPrefsManager::IsItemBought(Characters::DrWorry, Categories::Hats, "glasses_1"));
    EXPECT_FALSE(PlayerPrefsManager::IsItemBought(Characters::DrWorry, Categories::Shirts, "standard"));
    // Pants 2 has no underscore before the front leg's digit.
    dw->SetPants("pants_2");
    EXPECT_EQ(LabelOf("LegFront"), "drworry_front_leg2");
}

// Two different parts serve as hats, so choosing one must switch the other off. Going from hat_1
// to hat_3 checks that the head band does not stay on under the bangs.
TEST_F(WardrobeViewsTest, JennysHatsUseTheHeadBandOrTheBangs) {
    Jenny* jenny = Make<Jenny>("CharacterJenny");
    jenny->SetHat("none");
    EXPECT_FALSE(Shown("HeadBand"));
    EXPECT_FALSE(Shown("Bangs"));
    jenny->SetHat("hat_1");
    EXPECT_TRUE(Shown("HeadBand"));
    EXPECT_EQ(LabelOf("HeadBand"), "Jenny_HeadBand_Gray");
    jenny->SetHat("hat_3");
    EXPECT_FALSE(Shown("HeadBand"));
    EXPECT_TRUE(Shown("Bangs"));
    EXPECT_EQ(LabelOf("Bangs"), "Jenny_Bangs_2");
}

// The argument picks the arm: 1 changes the front one and 0 the back one. A stored shirt that
// Jenny has no muscle arm for gives the ordinary front arm labels.
TEST_F(WardrobeViewsTest, JennysMuscleArmFollowsTheStoredShirt) {
    Jenny* jenny = Make<Jenny>("CharacterJenny");
    PlayerPrefsManager::SetCurrentItem(Characters::Jenny, Categories::Shirts, "shirt_5");  // not hers
    jenny->ChangeMuscleArm(1);
    EXPECT_EQ(LabelOf("ArmFrontUpper"), "jenny_front_arm1_0");
    EXPECT_EQ(LabelOf("ArmFrontLower"), "jenny_front_arm2");

    PlayerPrefsManager::SetCurrentItem(Characters::Jenny, Categories::Shirts, "shirt_3");
    jenny->SetShirt("shirt_1");  // on show, but the stored shirt decides
    jenny->ChangeMuscleArm(1);
    EXPECT_EQ(LabelOf("ArmFrontUpper"), "jenny_front_musclarm1_3");
    EXPECT_EQ(LabelOf("ArmFrontLower"), "jenny_front_musclearm2_0_0");
    // The call with 1 must leave the back arm as it was; it changes only after the call with 0
    // below.
    EXPECT_EQ(LabelOf("ArmBackUpper"), "jenny_back_arm1");
    jenny->ChangeMuscleArm(0);
    EXPECT_EQ(LabelOf("ArmBackUpper"), "jenny_back_musclearm1_3");
    EXPECT_EQ(LabelOf("ArmBackLower"), "jenny_back_musclearm2_0");
}

TEST_F(WardrobeViewsTest, ItemTablesGiveThePricesAndNameBadRequests) {
    // The path is read as character, category and item name, and the fields below confirm that
    // each piece found its place.
    auto red = ItemSO::LoadAsset("Lily/Shirts/red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Name, "red");
    EXPECT_EQ(red->Character, Characters::Lily);
    EXPECT_EQ(red->Categorie, Categories::Shirts);
    EXPECT_EQ(red->Price, 30);
    EXPECT_FALSE(red->IsDefault);
    EXPECT_TRUE(ItemSO::LoadAsset("Jenny/Costumes/standard")->IsDefault);
    // Every item the views know has a cell's worth of data, and every character its table.
    EXPECT_EQ(ItemSO::LoadTable(Characters::DrWorry).size(), 25u);
    try {
        ItemSO::LoadAsset("Lily/Shirts/gold");
        // Ends the test when the load returns normally. Without it the catch block would be
        // skipped and a missing error would pass.
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        // Only the table's file name is looked for, so the rest of the message may be reworded as
        // long as it still tells where the item was sought.
        EXPECT_NE(std::string(e.what()).find("items/Lily.yaml"), std::string::npos) << e.what();
    }
    // Here the character itself is unknown, not just the item, and the error type has to be the
    // same.
    EXPECT_THROW(ItemSO::LoadAsset("Bobba/Shirts/red"), engine::ContentError);
}

}  // namespace
