// Every level scene in content/ loads with its level component and all its references, and
// has a play script that wins it; every play position's level exists or is listed as not
// built in the README.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ContentValue.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "platform/Paths.h"
#include "shell/LevelOrder.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// The project's root folder, where the README and the play scripts are looked up. The content path
// must not end in a slash, as parent_path would then only strip the slash.
const fs::path SOURCE_DIR = fs::path(ZERBIN_CONTENT_DIR).parent_path();

// The ids of the level scenes in content/scenes ("Level" + digits).
std::vector<int> LevelScenes() {
    std::vector<int> ids;
    const std::regex name("Level([0-9]+)\\.yaml");
    for (const auto& entry : fs::directory_iterator(fs::path(ZERBIN_CONTENT_DIR) / "scenes")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        // The whole file name has to match, so "Level12_old.yaml" is passed over. The ids come in
        // directory order, which is unspecified, so callers must not count on them being sorted.
        if (std::regex_match(file, m, name)) ids.push_back(std::stoi(m[1]));
    }
    return ids;
}

// The level ids the README lists in its line "- Levels not built yet: 11 to 150, 163 to 301."
std::set<int> NotBuilt() {
    // A README that can't be opened gives no lines and so an empty set, which the caller's
    // assertion reports.
    std::ifstream readme(SOURCE_DIR / "README.md");
    std::string line, text;
    while (std::getline(readme, line)) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (line.rfind("- Levels not built yet:", 0) == 0) {
            text = line.substr(line.find(':') + 1);
            // Keeps the text up to the first period, so the list has to stand on this one line
            // with no period inside it.
            text = text.substr(0, text.find('.'));
            break;
        }
    }
    std::set<int> ids;
    // Matches a single id or a range: "11 to 150, 163" gives 11 and 150, then 163 with the second
    // group unset, which makes first and last equal.
    const std::regex item("([0-9]+)(?: to ([0-9]+))?");
    for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it) {
        const int first = std::stoi((*it)[1]);
        const int last = (*it)[2].matched ? std::stoi((*it)[2]) : first;
        // Both ends belong to the range, so "11 to 13" adds 11, 12 and 13.
        for (int id = first; id <= last; ++id) ids.insert(id);
    }
    return ids;
}

class EveryLevelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SetContentDirectory(ZERBIN_CONTENT_DIR);
    }
};

// Most checks here are EXPECTs, so one run reports the problems of all levels instead of stopping
// at the first; the trace adds the level's name to each message.
TEST_F(EveryLevelTest, EverySceneLoadsWithItsRegisteredComponentAndHasAWinScript) {
    const std::vector<int> ids = LevelScenes();
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        const std::string name = "Level" + std::to_string(id);
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine::ComponentRegistry::Has(name)) << "no component " << name << " is registered";
        // Loading checks every declared field: references bound, lists long enough.
        try {
            const std::string file = engine::SceneFilePath(name);
            engine::LoadedTree tree = engine::BuildTree(*engine::LoadContentFile(file), file);
            // Adds one for each component whose type name is the scene's name. Both a scene
            // without its level component and one that holds it twice fail the comparison with 1.
            int levelComponents = 0;
            for (const auto& object : tree.objects)
                for (const auto& component : object->Components())
                    levelComponents += component->TypeName() == name;
            EXPECT_EQ(levelComponents, 1) << "the scene holds its level component once";
        } catch (const engine::ContentError& e) {
            // Turns a content error into a failure of this level only, so its play script is still
            // checked and the loop goes on.
            ADD_FAILURE() << e.what();
        }
        EXPECT_TRUE(fs::exists(SOURCE_DIR / "tests" / "play" / "levels" / (name + "_win.play")))
            << "tests/play/levels/" << name << "_win.play is missing";
    }
}

TEST_F(EveryLevelTest, EveryPlayPositionOpensALevelThatExistsOrIsListedAsNotBuilt) {
    auto order = LevelOrder::Load("LevelOrder/LevelOrder");
    ASSERT_NE(order, nullptr);
    const std::set<int> notBuilt = NotBuilt();
    // With an empty list every unbuilt level would be reported by itself, so a missing or reworded
    // README line stops the test here with one clear message.
    ASSERT_FALSE(notBuilt.empty()) << "README.md has no line \"- Levels not built yet: ...\"";
    const std::vector<int> scenes = LevelScenes();
    const std::set<int> built(scenes.begin(), scenes.end());
    // Goes through the positions a player can reach, not the level ids: the order maps each
    // position to an id, and several positions may be out of sequence.
    for (int position = 1; position <= 301; ++position) {
        const int id = order->GetLevelNo(position);
        // A level counts as built only with both its scene file and its registered component; one
        // without the other must be listed in the README.
        const bool exists = built.count(id) && engine::ComponentRegistry::Has("Level" + std::to_string(id));
        EXPECT_TRUE(exists || notBuilt.count(id))
            << "position " << position << " opens level " << id << ", which neither exists nor is listed as not built";
    }
}

}  // namespace
