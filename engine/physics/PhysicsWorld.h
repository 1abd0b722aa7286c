#pragma once
// State of the 2D physics shared by the physics source files (engine-internal).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct Contact2D {
    std::uint64_t key = 0;  // older serial << 32 | younger serial
    Collider2D* a = nullptr;  // the older collider
    Collider2D* b = nullptr;
    std::uint32_t serialA = 0, serialB = 0;
    bool trigger = false;
    bool announced = false;  // its enter was sent
    Vector2 point;           // middle of the overlap
};

struct PhysicsWorld {
    std::unordered_map<std::uint32_t, Collider2D*> live;  // every existing collider by serial
    std::vector<Collider2D*> enabled;                     // active and enabled colliders
    std::vector<Rigidbody2D*> bodies;                     // active and enabled bodies
    std::vector<Contact2D> contacts;                      // sorted by key
    std::uint32_t nextSerial = 1;
    int bodyGeneration = 0;  // changes whenever a body appears, goes or changes type

    static PhysicsWorld& Get();
    // Whether `c` still exists as the collider with `serial`.
    bool Exists(const Collider2D* c, std::uint32_t serial) const {
        auto it = live.find(serial);
        return it != live.end() && it->second == c;
    }
};

// Ends every contact of `c`: removed from the table; exits sent when `notify`.
void EndContactsOf(Collider2D& c, bool notify);

}  // namespace engine
