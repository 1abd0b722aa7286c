// The level play order: the designers' first table, the shipped asset, and lookups that fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/ContentValue.h"
#include "engine/Log.h"
#include "platform/Paths.h"
#include "shell/LevelOrder.h"
#include "shell/LevelOrderWrapper.h"
#include "tests/shell/SceneTransitionTestSupport.h"

namespace {

// Checks how a play position, counted from 1, is turned into a level id. A default LevelOrder
// carries the built-in table of 148 pairs, and LevelOrderWrapper answers from the order it holds,
// read from the LevelOrder asset. The wrapper tests edit that asset in the test's content folder
// and look positions up again. Since a held order is not read again by itself, a file has to be in
// place before the first lookup or before LoadLevelOrder.
TEST(LevelOrderTest, NewAssetHoldsTheFirstTable) {
    const LevelOrder order;
    EXPECT_EQ(order.GetLevelNo(1), 157);
    EXPECT_EQ(order.GetLevelNo(4), 1);
    EXPECT_EQ(order.GetLevelNo(140), 2);
    EXPECT_EQ(order.GetLevelNo(100), 100);
    EXPECT_EQ(order.GetLevelNo(148), 46);
    EXPECT_EQ(order.Pairs().size(), 148u);
    EXPECT_THROW(order.GetLevelNo(149), LevelOrderError);
    EXPECT_THROW(order.GetLevelNo(0), LevelOrderError);
}

class LevelOrderWrapperTest : public shelltest::ShellRoadTest {};

// 301 lookups that stay within 1 to 301 and give 301 different ids must use each id exactly once.
// Positions 149 to 301 hold the 153 ids that the first table leaves out.
TEST_F(LevelOrderWrapperTest, ShippedOrderIsABijectionThatStartsWithTheFirstTable) {
    const LevelOrder first;
    std::set<int> ids;
    int previousTail = 0;
    for (int position = 1; position <= 301; ++position) {
        SCOPED_TRACE(position);
        const int id = LevelOrderWrapper::GetLevelID(position);
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 301);
        ids.insert(id);
        if (position <= 148) {
            EXPECT_EQ(id, first.GetLevelNo(position));
        } else {
            EXPECT_GT(id, previousTail);  // the ids the first table leaves out, increasing
            previousTail = id;
        }
    }
    EXPECT_EQ(ids.size(), 301u);
    EXPECT_EQ(LevelOrderWrapper::GetLevelID(149), 134);
    // With the tail strictly increasing, 166 at position 166 and 301 at 301 leave no room for
    // gaps: each position between them maps to itself.
    EXPECT_EQ(LevelOrderWrapper::GetLevelID(166), 166);
    EXPECT_EQ(LevelOrderWrapper::GetLevelID(301), 301);
    EXPECT_THROW(LevelOrderWrapper::GetLevelID(0), LevelOrderError);
    EXPECT_THROW(LevelOrderWrapper::GetLevelID(302), LevelOrderError);
}

TEST_F(LevelOrderWrapperTest, ReloadKeepsContentAndCurrentIdFollowsThePosition) {
    // Loading twice must replace the held pairs and not add to them or lose them.
    LevelOrderWrapper::LoadLevelOrder();
    LevelOrderWrapper::LoadLevelOrder();
    EXPECT_EQ(LevelOrderWrapper::GetLevelID(1), 157);
    EXPECT_EQ(LevelOrderWrapper::GetCurrentLevelID(), 157);  // fresh install: position 1
    PlayerPrefsManager::SetCurrentLevel(140);
    EXPECT_EQ(LevelOrderWrapper::GetCurrentLevelID(), 2);
    // The held order is not read again: a changed file only counts after LoadLevelOrder.
    std::filesystem::remove(content.Path() + "/resources/LevelOrder/LevelOrder.yaml");
    // The asset is gone by now, so the right answer for position 4 can only come from the order
    // already held.
    PlayerPrefsManager::SetCurrentLevel(4);
    EXPECT_EQ(LevelOrderWrapper::GetCurrentLevelID(), 1);
}

TEST_F(LevelOrderWrapperTest, StoredPairsReplaceTheFirstTable) {
    // Keys and values pair up by index: 1 gets 10, 2 gets 20, then 1 gets 30 and overwrites the
    // 10. The fourth key, 7, has no fourth value and is dropped.
    std::ofstream(content.Path() + "/resources/LevelOrder/LevelOrder.yaml")
        << "levelOrder:\n  keyData: [1, 2, 1, 7]\n  valueData: [10, 20, 30]\n";
    EXPECT_EQ(LevelOrderWrapper::GetLevelID(1), 30);  // the last of a repeated position
    EXPECT_EQ(LevelOrderWrapper::GetLevelID(2), 20);
    EXPECT_THROW(LevelOrderWrapper::GetLevelID(7), LevelOrderError);  // no value for it
    EXPECT_THROW(LevelOrderWrapper::GetLevelID(4), LevelOrderError);  // first table dropped
}

TEST_F(LevelOrderWrapperTest, MissingOrMalformedAssetFailsEveryLookup) {
    const std::string file = content.Path() + "/resources/LevelOrder/LevelOrder.yaml";
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* logged;
    } cases[] = {
        {"missing", nullptr, "not found"},
        {"not a number", "levelOrder:\n  keyData: [1, 2]\n  valueData: [157, x]\n",
         "levelOrder.valueData[1]: expected a whole number"},
        {"not a map", "levelOrder: [1, 2]\n", "levelOrder"},
        {"unknown field", "levelOrdr:\n  keyData: [1]\n  valueData: [157]\n", "unknown field \"levelOrdr\""},
        {"empty file", "", "LevelOrder.yaml: levelOrder: the level play order is empty"},
        {"comments only", "# nothing\n", "the level play order is empty"},
        {"no pairs", "levelOrder:\n  keyData: []\n  valueData: []\n", "the level play order is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        // The cache must be cleared along with the file, or the load could be answered with the
        // content of the case before.
        engine::ClearContentCache();
        // A null text leaves the file missing, while an empty string still creates an empty file;
        // the two are logged differently.
        if (c.text) std::ofstream(file) << c.text;
        // Must exist before the load, because the errors are logged during it.
        engine::LogCapture log;
        LevelOrderWrapper::LoadLevelOrder();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LevelOrder/LevelOrder"));
        // A failed load does not fall back to the first table, which would have given 157 here.
        EXPECT_THROW(LevelOrderWrapper::GetLevelID(1), LevelOrderError);
    }
}

}  // namespace
