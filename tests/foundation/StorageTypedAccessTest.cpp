// Typed access to sealed values in the settings store.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SqliteSettingsStore.h"
#include "tests/foundation/StorageTestSupport.h"
#include "tests/support/TempDir.h"

namespace storagetest {
// The two names must stay spelled like the string keys in the tests below, because an entry
// written under SampleKey::gem_count is read back as "gem_count". Whatever is not coin_count comes
// out as "gem_count", so a third enumerator needs a branch of its own.
enum class SampleKey { coin_count, gem_count };
inline std::string ToString(SampleKey key) {
    return key == SampleKey::coin_count ? "coin_count" : "gem_count";
}
}  // namespace storagetest

namespace {

using namespace Tavio::TavioLibs::Utils;
using storagetest::SampleKey;

class StorageTypedAccess : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so every test starts with its own empty store.
    void SetUp() override { platform::SettingsStore::SetCurrent(store); }
    void TearDown() override { platform::SettingsStore::SetCurrent(nullptr); }
    std::shared_ptr<platform::MemorySettingsStore> store =
        std::make_shared<platform::MemorySettingsStore>();
};

// Both halves of the entry are sealed: the plain name must be absent, and the sealed name must
// equal the golden vector. That only works if sealing the same name gives the same text each time,
// which is also what lets a later read find the entry.
TEST_F(StorageTypedAccess, StoresSealedKeyAndValueOnly) {
    PlayerPrefsExtensions::SetToPlayerPrefs(75, "coin_count");
    EXPECT_EQ(store->Size(), 1);
    EXPECT_FALSE(store->HasKey("coin_count"));
    std::string sealedKey;
    const auto golden = storagetest::Golden();
    // The json field holds JSON text, so the name is compared with its quotes included.
    for (const auto& v : golden["vectors"])
        if (v["json"] == "\"coin_count\"") sealedKey = v["sealed"].get<std::string>();
    ASSERT_TRUE(store->HasKey(sealedKey));
    EXPECT_EQ(PlayerPrefsExtensions::StoredKey("coin_count"), sealedKey);
    EXPECT_EQ(SerializationExtensions::Deserialize<int>(store->GetString(sealedKey)), 75);
    EXPECT_EQ(PlayerPrefsExtensions::GetFromPlayerPrefs("coin_count", 50), 75);
}

// Zero and false are real values. A read that took them for "nothing stored" would return 5 and
// true here.
TEST_F(StorageTypedAccess, ZeroReadsBackOverTheDefault) {
    PlayerPrefsExtensions::SetToPlayerPrefs(0, "reached_level");
    EXPECT_EQ(PlayerPrefsExtensions::GetFromPlayerPrefs("reached_level", 5), 0);
    PlayerPrefsExtensions::SetToPlayerPrefs(false, "ads_removed");
    EXPECT_FALSE(PlayerPrefsExtensions::GetFromPlayerPrefs("ads_removed", true));
}

TEST_F(StorageTypedAccess, AbsentOrEmptyEntryReadsAsTheDefault) {
    EXPECT_EQ(PlayerPrefsExtensions::GetFromPlayerPrefs("never_written", 5), 5);
    // The empty text goes in under the sealed name. Under the plain name the read would not find
    // it, and this would only repeat the absent case.
    store->SetString(PlayerPrefsExtensions::StoredKey("written_empty"), "");
    EXPECT_EQ(PlayerPrefsExtensions::GetFromPlayerPrefs("written_empty", 5), 5);
    EXPECT_TRUE(PlayerPrefsExtensions::GetFromPlayerPrefs<bool>("never_written", true));
}

// Two writes and two crossed reads must leave exactly two entries. If an enumerator were stored
// under another name than its string, the reads would return the default 0.
TEST_F(StorageTypedAccess, EnumerationAndStringKeysAddressTheSameEntry) {
    PlayerPrefsExtensions::SetToPlayerPrefs(9, SampleKey::gem_count);
    EXPECT_EQ(PlayerPrefsExtensions::GetFromPlayerPrefs("gem_count", 0), 9);
    PlayerPrefsExtensions::SetToPlayerPrefs(11, "coin_count");
    EXPECT_EQ(PlayerPrefsExtensions::GetFromPlayerPrefs(SampleKey::coin_count, 0), 11);
    EXPECT_EQ(store->Size(), 2);
}

// A damaged entry must not pass for a missing one: the read throws instead of returning 50, and it
// leaves the stored text as it was, with no save.
TEST_F(StorageTypedAccess, DamagedEntryRaisesAndStays) {
    const std::string key = PlayerPrefsExtensions::StoredKey("coin_count");
    store->SetString(key, "75");  // written plainly by other code
    EXPECT_THROW(PlayerPrefsExtensions::GetFromPlayerPrefs("coin_count", 50), EnvelopeException);
    EXPECT_EQ(store->GetString(key), "75");
    EXPECT_EQ(store->SaveCount(), 0);
}

TEST_F(StorageTypedAccess, WritingDoesNotSave) {
    PlayerPrefsExtensions::SetToPlayerPrefs(3, "play_count");
    EXPECT_EQ(store->SaveCount(), 0);

    testsupport::TempDir dir;
    {
        auto file = std::make_shared<platform::SqliteSettingsStore>(dir.File("prefs.sqlite"));
        platform::SettingsStore::SetCurrent(file);
        PlayerPrefsExtensions::SetToPlayerPrefs(3, "play_count");
        PlayerPrefsExtensions::SetToPlayerPrefs(4, "gem_count");
        file->Save();
        // Written after Save, so this 5 must be gone when the file is opened again, and gem_count
        // reads 4.
        PlayerPrefsExtensions::SetToPlayerPrefs(5, "gem_count");
        // Lets go of the current store so that leaving the block can close the database before the
        // same file is opened again.
        platform::SettingsStore::SetCurrent(nullptr);
    }
    platform::SettingsStore::SetCurrent(
        std::make_shared<platform::SqliteSettingsStore>(dir.File("prefs.sqlite")));
    EXPECT_EQ(PlayerPrefsExtensions::GetFromPlayerPrefs("play_count", 0), 3);
    EXPECT_EQ(PlayerPrefsExtensions::GetFromPlayerPrefs("gem_count", 0), 4);
}

}  // namespace
