/*
 * Reads and writes the offers' marks directly in the current settings store, keeping no copy in
 * memory.
 */
#include "store/OfferMarks.h"

#include "platform/SettingsStore.h"

bool OfferMarks::Has(const std::string& key) { return platform::SettingsStore::Current().HasKey(key); }

void OfferMarks::Write(const std::string& key) {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    store.SetInt(key, 1);
    store.Save();
}
