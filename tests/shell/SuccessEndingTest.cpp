// The level-end characters asset and the layouts the success screen builds from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "characters/LevelEndCharacters.h"
#include "characters/anim/CharacterAnimController.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "platform/Paths.h"
#include "shell/SuccessScene.h"
#include "tests/shell/SuccessSceneTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

// Follows the level-end characters data from YAML to screen: list strings are parsed, looked up by
// level id and turned into a one-character, two-character or text-only layout with animator
// states. Most screen tests write their own asset and animator controller into a temporary folder,
// and the fixture puts that asset into the loaded scene before its first frame, since the screen
// builds its layout as it starts. The last test reads the shipped asset instead and compares its
// indices with the screen's character dictionaries.
struct ParseCase {
    const char* list;
    std::vector<int> expected;
};

class LevelEndCharacterListTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LevelEndCharacterListTest, SplitsTrimsAndSkipsNonNumbers) {
    EXPECT_EQ(LevelEndCharacters::ParseCharacterList(GetParam().list), GetParam().expected);
}

// A part counts only if the whole of it, once trimmed, is one int; other parts are dropped without
// an error. "99999999999, 6" gives {6} because the first number does not fit an int, and "1 2"
// gives nothing because of the inner space. One sign is accepted, two are not, and 0 and negative
// numbers are kept.
INSTANTIATE_TEST_SUITE_P(Lists, LevelEndCharacterListTest,
                         ::testing::Values(ParseCase{" 3 , 7 ", {3, 7}}, ParseCase{"5", {5}}, ParseCase{"", {}},
                                           ParseCase{"3,,7", {3, 7}}, ParseCase{"x, 2", {2}},
                                           ParseCase{"+4,-1", {4, -1}}, ParseCase{"+-4", {}},
                                           ParseCase{"1 2", {}}, ParseCase{"99999999999, 6", {6}},
                                           ParseCase{",", {}}, ParseCase{"\t0\n", {0}}));

// A content folder of the test's own for the asset and its animator controller.
class EndingContent {
public:
    // Written in the constructor so that the controller exists before an asset naming
    // SuccessTestEnd is loaded. The three end states let a test tell from the state name which
    // entry was played.
    EndingContent() {
        std::filesystem::create_directories(dir.Path() + "/animators");
        std::ofstream(dir.Path() + "/animators/SuccessTestEnd.yaml")
            << "states:\n  - {name: idle, length: 1, loop: true}\n"
               "  - {name: end_a, length: 1}\n  - {name: end_b, length: 1}\n  - {name: end_c, length: 1}\n";
    }
    // Loads the YAML with the content directory pointed at the temporary folder, so that Rac names
    // are found among its animators. The counter gives each call its own file: a second call in
    // one test writes ending2.yaml and leaves ending1.yaml alone.
    std::shared_ptr<LevelEndCharacters> Asset(const std::string& yaml) {
        const std::string file = dir.Path() + "/ending" + std::to_string(++count) + ".yaml";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadFile opens the file.
        std::ofstream(file) << yaml;
        // Remembers the content directory when constructed and puts it back when the function
        // ends, also when LoadFile throws as in the malformed asset test. It has to be constructed
        // before the directory is switched, or it would remember the temporary one. Without it,
        // later scene loads would look in the test's folder.
        struct Restore {
            std::string shipped = platform::ContentDirectory();
            ~Restore() { platform::SetContentDirectory(shipped); }
        } restore;
        platform::SetContentDirectory(dir.Path());
        return LevelEndCharacters::LoadFile(file);
    }

private:
    testsupport::TempDir dir;
    int count = 0;
};

TEST(LevelEndCharactersTest, LookupsByLevelId) {
    EndingContent content;
    auto asset = content.Asset(
        "levelEndCharactersDict: {keyData: [1, 2, 1], valueData: ['4', ' 3 , 7 ', '1, 3']}\n"
        "levelEndCharacterAnimDict:\n  keyData: [2]\n  valueData:\n"
        "    - Infos: [{CharIndex: 3, Rac: SuccessTestEnd, AnimName: end_a}]\n");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->GetLevelEndCharacterList(1), (std::vector<int>{1, 3}));  // a later duplicate wins
    EXPECT_EQ(asset->GetLevelEndCharacterList(2), (std::vector<int>{3, 7}));
    // The two lookups answer a missing level differently: the character list throws, while the
    // animation lookup clears its flag and returns an empty entry.
    EXPECT_THROW(asset->GetLevelEndCharacterList(9), LevelEndCharactersError);
    bool found = false;
    LevelEndCharacterAnim anim = asset->GetLevelEndCharacterAnimList(2, found);
    EXPECT_TRUE(found);
    ASSERT_EQ(anim.Infos.size(), 1u);
    EXPECT_EQ(anim.Infos[0].CharIndex, 3);
    EXPECT_EQ(anim.Infos[0].AnimName, "end_a");
    ASSERT_TRUE(anim.Infos[0].Rac);
    EXPECT_EQ(anim.Infos[0].Rac->Name(), "SuccessTestEnd");
    // The flag is still true from the previous lookup, so this also checks that a miss sets it to
    // false and does not just leave it alone.
    anim = asset->GetLevelEndCharacterAnimList(1, found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(anim.Infos.empty());
}

TEST(LevelEndCharactersTest, AMalformedAssetNamesTheFileAndField) {
    EndingContent content;
    try {
        // The key is a word where a level id belongs, so loading itself has to fail; no lookup is
        // needed to bring the error out.
        content.Asset("levelEndCharactersDict: {keyData: [one], valueData: ['1']}\n");
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("levelEndCharactersDict"), std::string::npos) << e.what();
    }
}

class SuccessEndingTest : public successtest::ScreenTest {
protected:
    // Loads the screen of play position `position` with `asset` in place of the shipped one and
    // animated characters, then starts it.
    SuccessScene* Open(int position, std::shared_ptr<LevelEndCharacters> asset = nullptr) {
        SetPosition(position);
        Load("SuccessScene");
        auto* screen = engine::FindObjectOfType<SuccessScene>();
        if (asset) {
            // The field is reached by name through an untyped pointer, so the cast must match the
            // member's exact type. If the member is renamed or changes type, this line has to
            // follow by hand, as the compiler cannot check it.
            engine::FoundField field = engine::FindField(*screen, "_levelEndCharacters");
            *static_cast<std::shared_ptr<LevelEndCharacters>*>(field.field) = asset;
        }
        // Covers both names in all three groups, six objects, whichever layout the asset selects.
        // It comes before the frame below because the screen starts its characters' animations in
        // that frame.
        for (const char* group : {"SingleObjects/Characters", "DoubleObjects/Characters1", "DoubleObjects/Characters2"})
            for (const char* name : {"Lily", "Bobba"}) Animate(std::string("/Canvas/") + group + "/" + name);
        Frames(1);
        return screen;
    }
    // Adds the animator and its controller by code and joins them through the controller's
    // _animator field, so the screen has something to play on.
    static void Animate(const std::string& path) {
        engine::GameObject* o = Find(path);
        auto* animator = o->AddComponent<engine::Animator>();
        auto* controller = o->AddComponent<CharacterAnimController>();
        engine::FoundField field = engine::FindField(*controller, "_animator");
        *static_cast<engine::Ref<engine::Animator>*>(field.field) = animator;
    }
    // Reads layer 0. An empty name is what the tests take as no ending having been played.
    static std::string State(const std::string& path) {
        return Find(path)->GetComponent<engine::Animator>()->CurrentStateName(0);
    }
    static std::string Text(const std::string& path) { return Find(path)->GetComponent<engine::TextLabel>()->Text(); }

    // Lives as long as the fixture, so several Asset calls in one test share the folder and the
    // file counter.
    EndingContent content;
};

// Position 4 is level 1 in the shipped play order.
TEST_F(SuccessEndingTest, TwoCharactersPlayTheirEntriesAndTheWalkStopsAtAnotherIndex) {
    // The list {1, 3} puts index 1 (Lily) in Characters1 and index 3 (Bobba) in Characters2. The
    // walk gives end_a to 1 and end_b to 3, then meets 7, which is neither, and stops. The last
    // entry for 1 is therefore not reached; a walk that merely skipped 7 would leave Lily in
    // end_c.
    Open(4, content.Asset("levelEndCharactersDict: {keyData: [1], valueData: ['1, 3']}\n"
                          "levelEndCharacterAnimDict:\n  keyData: [1]\n  valueData:\n    - Infos:\n"
                          "      - {CharIndex: 1, Rac: SuccessTestEnd, AnimName: end_a}\n"
                          "      - {CharIndex: 3, Rac: SuccessTestEnd, AnimName: end_b}\n"
                          "      - {CharIndex: 7, Rac: SuccessTestEnd, AnimName: end_c}\n"
                          "      - {CharIndex: 1, Rac: SuccessTestEnd, AnimName: end_c}\n"));
    EXPECT_FALSE(Active("/Canvas/SingleObjects"));
    EXPECT_TRUE(Active("/Canvas/DoubleObjects"));
    EXPECT_TRUE(Active("/Canvas/DoubleObjects/Characters1/Lily"));
    EXPECT_FALSE(Active("/Canvas/DoubleObjects/Characters1/Bobba"));
    EXPECT_TRUE(Active("/Canvas/DoubleObjects/Characters2/Bobba"));
    EXPECT_FALSE(Active("/Canvas/DoubleObjects/Characters2/Lily"));
    EXPECT_FALSE(Active("/Canvas/SingleTexts/TextOnly"));
    EXPECT_FALSE(Active("/Canvas/SingleTexts/BesideCharacter"));
    EXPECT_EQ(State("/Canvas/DoubleObjects/Characters1/Lily"), "end_a");
    EXPECT_EQ(State("/Canvas/DoubleObjects/Characters2/Bobba"), "end_b");
}

TEST_F(SuccessEndingTest, OneCharacterPlaysOnlyAMatchingFirstEntry) {
    // Both entries fit character 3, but just the first one is considered, so the state is end_a
    // and not end_b.
    Open(4, content.Asset("levelEndCharactersDict: {keyData: [1], valueData: ['3']}\n"
                          "levelEndCharacterAnimDict:\n  keyData: [1]\n  valueData:\n    - Infos:\n"
                          "      - {CharIndex: 3, Rac: SuccessTestEnd, AnimName: end_a}\n"
                          "      - {CharIndex: 3, Rac: SuccessTestEnd, AnimName: end_b}\n"));
    EXPECT_TRUE(Active("/Canvas/SingleObjects/Characters/Bobba"));
    EXPECT_FALSE(Active("/Canvas/SingleObjects/Characters/Lily"));
    EXPECT_FALSE(Active("/Canvas/DoubleObjects"));
    EXPECT_FALSE(Active("/Canvas/SingleTexts/TextOnly"));
    EXPECT_TRUE(Active("/Canvas/SingleTexts/BesideCharacter"));
    EXPECT_EQ(State("/Canvas/SingleObjects/Characters/Bobba"), "end_a");

    // The first entry now belongs to index 1. The matching second entry is not searched for, so
    // Bobba plays nothing.
    Open(4, content.Asset("levelEndCharactersDict: {keyData: [1], valueData: ['3']}\n"
                          "levelEndCharacterAnimDict:\n  keyData: [1]\n  valueData:\n    - Infos:\n"
                          "      - {CharIndex: 1, Rac: SuccessTestEnd, AnimName: end_a}\n"
                          "      - {CharIndex: 3, Rac: SuccessTestEnd, AnimName: end_b}\n"));
    EXPECT_EQ(State("/Canvas/SingleObjects/Characters/Bobba"), "");
}

TEST_F(SuccessEndingTest, ZeroShowsTheFirstLineAloneInTheTextPlace) {
    // A lone 0 is a real entry that asks for text without a character. A missing entry, tested
    // next, ends in the same layout but logs an error on the way.
    Open(4, content.Asset("levelEndCharactersDict: {keyData: [1], valueData: ['0']}\n"));
    EXPECT_FALSE(Active("/Canvas/SingleObjects"));
    EXPECT_FALSE(Active("/Canvas/DoubleObjects"));
    EXPECT_TRUE(Active("/Canvas/SingleTexts/TextOnly"));
    EXPECT_FALSE(Active("/Canvas/SingleTexts/BesideCharacter"));
}

TEST_F(SuccessEndingTest, ALevelWithoutAnEntryShowsTheTextAloneAndTheScreenCarriesOn) {
    engine::LogCapture log;
    Open(4, content.Asset("levelEndCharactersDict: {keyData: [2], valueData: ['1']}\n"));
    // The message carries the level id 1, not the play position 4 the screen was opened with.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no entry for level 1"));
    EXPECT_FALSE(Active("/Canvas/SingleObjects"));
    EXPECT_FALSE(Active("/Canvas/DoubleObjects"));
    EXPECT_TRUE(Active("/Canvas/SingleTexts/TextOnly"));
    // Two seconds outlast the gem delay, so the balance has gone from 50 to 55 if the start was
    // not cut short.
    engine::Loop::RunFor(2);
    EXPECT_EQ(PlayerPrefsManager::GemCount(), 55);  // the rest of the start still ran
}

TEST_F(SuccessEndingTest, AnIndexTheScreenLacksShowsNoCharacter) {
    engine::LogCapture log;
    Open(4, content.Asset("levelEndCharactersDict: {keyData: [1], valueData: ['42']}\n"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no character object for index 42"));
    // The layout follows the length of the list, so the single group is still shown; no other
    // character stands in for the unknown index.
    EXPECT_TRUE(Active("/Canvas/SingleObjects"));
    EXPECT_FALSE(Active("/Canvas/SingleObjects/Characters/Lily"));
}

// The shipped asset covers the levels built so far, with indices the screen has objects for.
TEST_F(SuccessEndingTest, ShippedEntriesNameCharactersOfTheScreen) {
    auto asset = LevelEndCharacters::LoadAsset("LevelEndCharacters");
    ASSERT_TRUE(asset);
    Load("SuccessScene");
    auto* screen = engine::FindObjectOfType<SuccessScene>();
    // Fetches one of the screen's dictionaries by field name. The cast relies on all three fields
    // having this same type.
    auto dict = [&](const char* name) {
        return static_cast<SuccessScene::CharacterListDictionary*>(engine::FindField(*screen, name).field);
    };
    std::vector<int> ids;
    // Ids 1 to 10 and 151 to 162, 22 levels in all. An id without an entry makes the lookup throw
    // and fails the test, so these ranges must grow together with the asset.
    for (int id = 1; id <= 10; ++id) ids.push_back(id);
    for (int id = 151; id <= 162; ++id) ids.push_back(id);
    for (int id : ids) {
        SCOPED_TRACE("level " + std::to_string(id));
        std::vector<int> list = asset->GetLevelEndCharacterList(id);
        // Fatal checks, because the code below indexes list[0] and, for any other length than 1,
        // list[1].
        ASSERT_GE(list.size(), 1u);
        ASSERT_LE(list.size(), 2u);
        if (list.size() == 1) {
            // A single 0 means text alone and needs no character object.
            if (list[0] > 0) {
                EXPECT_TRUE(dict("singleCharacters")->count(list[0]));
            }
        } else {
            // Each half of the double layout has its own dictionary, so an index must exist in the
            // one for its place in the list: the first in doubleCharacters1, the second in
            // doubleCharacters2.
            EXPECT_TRUE(dict("doubleCharacters1")->count(list[0]));
            EXPECT_TRUE(dict("doubleCharacters2")->count(list[1]));
        }
    }
}

}  // namespace
