#pragma once
// The simulated store's record of purchases on this device, kept in a small JSON file so that
// it outlives the process: purchases approved but not yet confirmed by the game (delivered
// again when the purchasing layer next starts) and owned products that are not consumed
// (restored on request). The file is replaced atomically: written beside it, flushed to disk,
// then renamed over it.
//   {"version": 1,
//    "pending": [{"product": "...", "type": "Consumable", "transaction": "..."}],
//    "owned":   [ ...same... ]}
#include <optional>
#include <string>
#include <vector>

#include "platform/PurchasingTypes.h"

namespace platform {

struct JournalEntry {
    std::string ProductId;
    ProductType Type = ProductType::Consumable;
    std::string TransactionId;
    bool operator==(const JournalEntry&) const = default;
};

class PurchasingJournal {
public:
    static constexpr const char* FILE_NAME = "purchases.json";

    // Reads `path`. A missing file is an empty journal; a damaged one is logged, moved aside
    // to `path` + ".bad" (so nothing is overwritten) and counts as empty.
    void Load(const std::string& path);
    bool Loaded() const { return !_path.empty(); }
    void Clear();

    const std::vector<JournalEntry>& Pending() const { return _pending; }
    const std::vector<JournalEntry>& Owned() const { return _owned; }
    const JournalEntry* FindPending(const std::string& transactionId) const;

    // Each change is written at once; false (and logged) when the file cannot be written, in
    // which case the change is kept in memory only.
    bool AddPending(const JournalEntry& entry);
    // Moves a pending purchase out: consumed, or owned when it is not a consumable.
    std::optional<JournalEntry> Finish(const std::string& transactionId);

private:
    bool Write() const;

    std::string _path;
    std::vector<JournalEntry> _pending;
    std::vector<JournalEntry> _owned;
};

}  // namespace platform
