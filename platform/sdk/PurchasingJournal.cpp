/*
 * Keeps two lists of purchases, pending and owned, in memory and rewrites the whole JSON file
 * after a change to either. Load fills both lists and sets the path that Write needs. AddPending
 * puts a purchase in the first list, and Finish takes it out by transaction id, passing on to the
 * owned list what is not a consumable. Nothing here locks, so calls must not overlap.
 */
#include "platform/sdk/PurchasingJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {
namespace {

nlohmann::json ToJson(const std::vector<JournalEntry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const JournalEntry& e : entries)
        list.push_back({{"product", e.ProductId}, {"type", ToString(e.Type)}, {"transaction", e.TransactionId}});
    return list;
}

// Throws on a missing key, a wrong type, an unknown product type or an empty id. Load catches this
// and drops the whole file's contents, so one bad entry costs the others too.
std::vector<JournalEntry> FromJson(const nlohmann::json& doc, const char* key) {
    std::vector<JournalEntry> out;
    const nlohmann::json& list = doc.at(key);
    if (!list.is_array()) throw std::runtime_error(std::string(key) + ": expected a list");
    for (const nlohmann::json& item : list) {
        JournalEntry e;
        e.ProductId = item.at("product").get<std::string>();
        e.TransactionId = item.at("transaction").get<std::string>();
        std::optional<ProductType> type = ParseProductType(item.at("type").get<std::string>());
        if (!type || e.ProductId.empty() || e.TransactionId.empty())
            throw std::runtime_error(std::string(key) + ": bad entry " + item.dump());
        e.Type = *type;
        out.push_back(std::move(e));
    }
    return out;
}

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    // write() may take only part of the data, so each round goes on from `done`; a call
    // interrupted by a signal is tried again.
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes `data` to `path` so that readers see either the old file or the whole new one.
bool ReplaceFileAtomically(const std::string& path, const std::string& data, std::string& error) {
    // Beside the target, so that the rename stays within one file system and can replace it in one
    // step.
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // Flushed before the rename; otherwise a power loss could leave the final name on a file whose
    // data never reached the disk.
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    // The rename changes the directory, so that is flushed too. The new file is already in place,
    // and a failure here is not reported.
    const std::string dir = std::filesystem::path(path).parent_path().string();
    if (int d = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return true;
}

}  // namespace

void PurchasingJournal::Load(const std::string& path) {
    _path = path;
    _pending.clear();
    _owned.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    try {
        nlohmann::json doc = nlohmann::json::parse(text.str());
        if (!doc.is_object()) throw std::runtime_error("expected an object");
        _pending = FromJson(doc, "pending");
        _owned = FromJson(doc, "owned");
    } catch (const std::exception& e) {
        // The pending list may already be filled when the owned one throws, so both are emptied.
        // `_path` stays set, and the next change writes a new file.
        _pending.clear();
        _owned.clear();
        in.close();
        const std::string aside = path + ".bad";
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        engine::Log::Error("Purchase records \"" + path + "\" cannot be read and were moved to \"" + aside +
                           "\": " + e.what());
    }
}

void PurchasingJournal::Clear() {
    _path.clear();
    _pending.clear();
    _owned.clear();
}

// The pointer leads into `_pending` and holds only until that list next changes.
const JournalEntry* PurchasingJournal::FindPending(const std::string& transactionId) const {
    for (const JournalEntry& e : _pending)
        if (e.TransactionId == transactionId) return &e;
    return nullptr;
}

bool PurchasingJournal::AddPending(const JournalEntry& entry) {
    // A known transaction counts as success without a write, so a purchase can be delivered
    // repeatedly yet is listed once.
    if (FindPending(entry.TransactionId)) return true;
    _pending.push_back(entry);
    return Write();
}

std::optional<JournalEntry> PurchasingJournal::Finish(const std::string& transactionId) {
    auto it = std::find_if(_pending.begin(), _pending.end(),
                           [&](const JournalEntry& e) { return e.TransactionId == transactionId; });
    if (it == _pending.end()) return std::nullopt;
    JournalEntry entry = *it;
    _pending.erase(it);
    // A restored product passes through pending again under its old transaction id while still in
    // `_owned`; this check keeps it from being listed there twice.
    if (entry.Type != ProductType::Consumable &&
        std::none_of(_owned.begin(), _owned.end(),
                     [&](const JournalEntry& e) { return e.TransactionId == transactionId; }))
        _owned.push_back(entry);
    Write();
    return entry;
}

bool PurchasingJournal::Write() const {
    if (_path.empty()) return false;
    const nlohmann::json doc = {{"version", 1}, {"pending", ToJson(_pending)}, {"owned", ToJson(_owned)}};
    std::string error;
    if (ReplaceFileAtomically(_path, doc.dump(2) + "\n", error)) return true;
    engine::Log::Error("Purchase records \"" + _path + "\" cannot be written: " + error);
    return false;
}

}  // namespace platform
