#pragma once
// A lock-free first-in-first-out queue for many producers and one consumer. Producers link a
// new node with one atomic exchange, so values come out in the order of those exchanges; the
// single consumer never takes a lock. A push that has exchanged but not yet linked its node is
// simply not visible yet: TryPop answers false until it is.
#include <atomic>
#include <utility>

namespace DoredUvuraz::TavioLibs::Utilities {

template <class T>
class ActionQueue {
public:
    ActionQueue() : _head(new Node), _tail(_head.load(std::memory_order_relaxed)) {}
    ~ActionQueue() {
        Clear();
        delete _tail;
    }
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    // Any thread.
    void Push(T value) {
        Node* node = new Node;
        node->value = std::move(value);
        Node* previous = _head.exchange(node, std::memory_order_acq_rel);
        previous->next.store(node, std::memory_order_release);
    }

    // Consumer thread only.
    bool Empty() const { return _tail->next.load(std::memory_order_acquire) == nullptr; }
    bool TryPop(T& out) {
        Node* next = _tail->next.load(std::memory_order_acquire);
        if (!next) return false;
        out = std::move(next->value);
        next->value = T{};  // the node becomes the new stub and holds nothing
        delete std::exchange(_tail, next);
        return true;
    }
    void Clear() {
        T discarded;
        while (TryPop(discarded)) discarded = T{};
    }

private:
    struct Node {
        std::atomic<Node*> next{nullptr};
        T value{};
    };
    std::atomic<Node*> _head;  // the newest node, where producers link
    Node* _tail;               // the stub before the oldest value, owned by the consumer
};

}  // namespace DoredUvuraz::TavioLibs::Utilities
