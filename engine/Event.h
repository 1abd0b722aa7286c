#pragma once
// A multicast event: listeners are added and removed by the id that Add returns (or all those
// of one owner at once). Invoke calls a snapshot of the listeners taken when it starts, so a
// listener that adds or removes others during the call changes only later invocations; a
// listener removed during the call is not called if it has not run yet.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    ListenerId Add(Handler handler, const void* owner = nullptr) {
        auto entry = std::make_shared<Entry>(Entry{++_nextId, owner, std::move(handler), true});
        _entries.push_back(entry);
        return entry->id;
    }
    ListenerId operator+=(Handler handler) { return Add(std::move(handler)); }

    void Remove(ListenerId id) {
        EraseIf([id](const Entry& e) { return e.id == id; });
    }
    void RemoveOwner(const void* owner) {
        EraseIf([owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() {
        for (auto& e : _entries) e->live = false;
        _entries.clear();
    }

    bool Empty() const { return _entries.empty(); }
    int Count() const { return static_cast<int>(_entries.size()); }
    explicit operator bool() const { return !_entries.empty(); }

    void Invoke(Args... args) const {
        if (_entries.empty()) return;
        auto snapshot = _entries;
        for (auto& e : snapshot) {
            if (e->live) e->handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        ListenerId id;
        const void* owner;
        Handler handler;
        bool live;
    };
    template <class Pred>
    void EraseIf(Pred pred) {
        for (auto& e : _entries)
            if (pred(*e)) e->live = false;
        _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                      [](const std::shared_ptr<Entry>& e) { return !e->live; }),
                       _entries.end());
    }
    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerId _nextId = 0;
};

}  // namespace engine
