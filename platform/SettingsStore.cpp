#include "platform/SettingsStore.h"

#include "platform/MemorySettingsStore.h"

namespace platform {
namespace {
std::shared_ptr<SettingsStore>& Installed() {
    static std::shared_ptr<SettingsStore> store = std::make_shared<MemorySettingsStore>();
    return store;
}
}  // namespace

SettingsStore& SettingsStore::Current() { return *Installed(); }

// Installing no store puts a fresh in-memory store in place, so Current always answers.
void SettingsStore::SetCurrent(std::shared_ptr<SettingsStore> store) {
    Installed() = store ? std::move(store) : std::make_shared<MemorySettingsStore>();
}

}  // namespace platform
