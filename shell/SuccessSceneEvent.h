#pragma once
// A multicast event without arguments whose listeners may be added and removed from any
// thread. Invoke calls the listeners present when it starts, outside the lock, so a listener
// may add or remove listeners; one removed during the call is not called if it has not run yet.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class SuccessSceneEvent {
public:
    using Handler = std::function<void()>;
    using ListenerId = std::uint64_t;

    ListenerId Add(Handler handler, const void* owner = nullptr) {
        std::lock_guard lock(_mutex);
        auto entry = std::make_shared<Entry>(++_nextId, owner, std::move(handler));
        _entries.push_back(entry);
        return entry->id;
    }
    void Remove(ListenerId id) {
        EraseIf([id](const Entry& e) { return e.id == id; });
    }
    void RemoveOwner(const void* owner) {
        EraseIf([owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() {
        EraseIf([](const Entry&) { return true; });
    }
    int Count() const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_entries.size());
    }
    void Invoke() const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(_mutex);
            snapshot = _entries;
        }
        for (auto& e : snapshot)
            if (e->live.load()) e->handler();
    }

private:
    struct Entry {
        Entry(ListenerId i, const void* o, Handler h) : id(i), owner(o), handler(std::move(h)) {}
        ListenerId id;
        const void* owner;
        Handler handler;
        std::atomic<bool> live{true};
    };
    template <class Pred>
    void EraseIf(Pred pred) {
        std::lock_guard lock(_mutex);
        std::erase_if(_entries, [&](const std::shared_ptr<Entry>& e) {
            if (!pred(*e)) return false;
            e->live = false;
            return true;
        });
    }

    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerId _nextId = 0;
};
