#pragma once
// Handles to engine objects that know whether their target is still alive. Destroying an
// object or component marks it gone at once (its memory lives until the end of the frame),
// so a handle kept in a static or captured by a callback never dangles: it compares as gone.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point at.
class Living {
public:
    Living() = default;
    Living(const Living&) = delete;
    Living& operator=(const Living&) = delete;
    const std::shared_ptr<LifeToken>& Token() const { return _token; }
    bool Alive() const { return _token->alive; }

protected:
    void MarkGone() { _token->alive = false; }

private:
    std::shared_ptr<LifeToken> _token = std::make_shared<LifeToken>();
};

class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::string& what) : std::runtime_error(what) {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle
    Ref(T* target) : _ptr(target), _token(target ? target->Token() : nullptr) {}  // NOLINT
    Ref(T& target) : Ref(&target) {}                                                // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _ptr(other.Raw()), _token(other.TokenPtr()) {}  // NOLINT

    bool Alive() const { return _ptr && _token && _token->alive; }
    explicit operator bool() const { return Alive(); }
    // The target, or nullptr when gone.
    T* Get() const { return Alive() ? _ptr : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    // The address the handle was made from, alive or not (identity only).
    T* Raw() const { return _ptr; }
    const std::shared_ptr<LifeToken>& TokenPtr() const { return _token; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return !Alive(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        _ptr = nullptr;
        _token.reset();
    }

private:
    T& Checked() const {
        if (!Alive())
            throw MissingReferenceError("The object of a reference has been destroyed or was never set");
        return *_ptr;
    }
    T* _ptr = nullptr;
    std::shared_ptr<LifeToken> _token;
};

}  // namespace engine
