/*
 * Runs the 2D step and answers point queries over the enabled colliders. A step moves bodies,
 * finds overlapping pairs by a sweep along x, merges them with the previous contact table into
 * exit, enter and stay events, and then dispatches these. The table is replaced before the first
 * callback runs, so callbacks see the new state. Since callbacks may destroy, disable or move
 * things, contacts carry serials and are checked again before each delivery.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/NotifyComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void ProcessPointerOnColliders();  // MouseEvents.cpp
void ResetPointerOnColliders();

namespace {

PhysicsWorld g_world;

enum class EventType { Exit, Enter, Stay };

struct ContactEvent {
    EventType type;
    Contact2D contact;
};

// Scratch buffers kept between steps to avoid allocations.
struct Candidate {
    Collider2D* collider;
    const Shape2D* shape;
    Rigidbody2D* attached;  // the attached body, or nullptr
    bool moving;            // the attached body makes contacts
};
std::vector<Candidate> g_candidates;
std::vector<Contact2D> g_found;
std::vector<Contact2D> g_merged;
std::vector<ContactEvent> g_events;

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

bool InLayers(const Collider2D& c, int layerMask) {
    // Layer 3 passes mask 8, because 8 >> 3 leaves bit 0 set. Masking the layer with 31 keeps the
    // shift within the width of the integer.
    return ((static_cast<unsigned>(layerMask) >> (static_cast<unsigned>(c.GameObject().Layer()) & 31u)) & 1u) != 0;
}

// Calls `call` on every live component of the collider's object while the object is active.
template <class F>
void Notify(Collider2D& receiver, F&& call) {
    if (!receiver.HasObject()) return;
    NotifyComponents(receiver.GameObject(), std::forward<F>(call));
}

Vector2 VelocityOf(Rigidbody2D* b) { return b ? b->Velocity() : Vector2{}; }

Collision2D MakeCollision(Collider2D& receiver, Collider2D& other, Vector2 point) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &receiver;
    c.rigidbody = other.AttachedRigidbody();
    c.otherRigidbody = receiver.AttachedRigidbody();
    // The direction runs between the shape centres, so it is an approximation for boxes and not
    // the true surface normal.
    Vector2 n = (receiver.WorldShape().center - other.WorldShape().center).Normalized();
    c.contacts.push_back(ContactPoint2D{point, n, 0});
    c.relativeVelocity = VelocityOf(c.rigidbody) - VelocityOf(c.otherRigidbody);
    return c;
}

void SendSide(EventType type, bool trigger, Collider2D& receiver, Collider2D& other, Vector2 point) {
    if (trigger) {
        Notify(receiver, [&](Component& c) {
            if (type == EventType::Enter) c.OnTriggerEnter2D(other);
            else if (type == EventType::Stay) c.OnTriggerStay2D(other);
            else c.OnTriggerExit2D(other);
        });
        return;
    }
    Notify(receiver, [&](Component& c) {
        // Each component gets a fresh record, so one callback's edits to it do not reach the next,
        // and velocities are read as they are by then.
        Collision2D record = MakeCollision(receiver, other, point);
        if (type == EventType::Enter) c.OnCollisionEnter2D(record);
        else if (type == EventType::Stay) c.OnCollisionStay2D(record);
        else c.OnCollisionExit2D(record);
    });
}

bool BothExist(const Contact2D& k) {
    // The lookup by serial comes before any use of the pointer, so a destroyed collider is never
    // dereferenced, even if a new one has taken its address.
    return g_world.Exists(k.a, k.serialA) && g_world.Exists(k.b, k.serialB);
}

// Sends one event to both sides, older collider first.
void Send(EventType type, const Contact2D& k) {
    if (!BothExist(k)) return;
    SendSide(type, k.trigger, *k.a, *k.b, k.point);
    // The first side's callbacks may have destroyed either collider.
    if (!BothExist(k)) return;
    SendSide(type, k.trigger, *k.b, *k.a, k.point);
}

Contact2D* FindContact(std::uint64_t key) {
    auto& c = g_world.contacts;
    auto it = std::lower_bound(c.begin(), c.end(), key, [](const Contact2D& x, std::uint64_t k) { return x.key < k; });
    return it != c.end() && it->key == key ? &*it : nullptr;
}

void Dispatch(std::vector<ContactEvent>& events) {
    for (auto& e : events) {
        if (e.type == EventType::Exit) {
            // Exits use the saved copy, since their contact has already left the table.
            if (e.contact.announced) Send(EventType::Exit, e.contact);
            continue;
        }
        // The pair may have separated from the simulation while earlier events ran.
        Contact2D* current = FindContact(e.contact.key);
        if (!current || current->trigger != e.contact.trigger || !BothExist(e.contact) ||
            !e.contact.a->InSimulation() || !e.contact.b->InSimulation())
            continue;
        if (e.type == EventType::Enter) {
            if (current->announced) continue;
            // Marked before sending: if a callback destroys a side, the exit is then still owed
            // and sent. The pointer into the table may also dangle once callbacks have run.
            current->announced = true;
        } else if (!current->announced) {
            continue;
        }
        Send(e.type, e.contact);
    }
}

void MoveBodies(float step) {
    // Works on a copy, so changes to the list cannot invalidate the loop.
    auto bodies = g_world.bodies;
    for (Rigidbody2D* b : bodies) {
        if (!b->Alive() || !b->MakesContacts()) continue;
        Vector2 v = b->Velocity();
        if (b->BodyType() == RigidbodyType2D::Dynamic) {
            // Velocity changes before position, so the new speed already counts in this step. From
            // rest with gravity -9.81, scale 1 and step 0.02, y velocity becomes -0.1962 and the
            // body moves by -0.003924.
            v += Physics2D::gravity * (b->GravityScale() * step);
            b->SetVelocity(v);
        }
        if (v.x == 0 && v.y == 0) continue;
        Vector3 p = b->Transform().Position();
        b->Transform().SetPosition({p.x + v.x * step, p.y + v.y * step, p.z});
    }
}

void FindContacts() {
    g_candidates.clear();
    for (Collider2D* c : g_world.enabled) {
        if (!c->IsActiveAndEnabled()) continue;
        const Shape2D& shape = c->WorldShape();
        // A NaN left edge would also break the ordering that std::sort relies on.
        if (!std::isfinite(shape.min.x) || !std::isfinite(shape.max.x)) continue;  // broken transform
        // Must follow WorldShape, which refreshes the cached body.
        Rigidbody2D* body = c->CachedBody();
        bool bodyOn = body && body->IsActiveAndEnabled();
        if (bodyOn && !body->Simulated()) continue;
        g_candidates.push_back(Candidate{c, &shape, body, bodyOn && body->MakesContacts()});
    }
    std::sort(g_candidates.begin(), g_candidates.end(),
              [](const Candidate& x, const Candidate& y) { return x.shape->min.x < y.shape->min.x; });
    g_found.clear();
    const size_t n = g_candidates.size();
    for (size_t i = 0; i < n; ++i) {
        const Candidate& p = g_candidates[i];
        for (size_t j = i + 1; j < n; ++j) {
            const Candidate& q = g_candidates[j];
            // Candidates are sorted by left edge, so all later ones start at least as far right.
            // With p spanning 0 to 2, a q starting at 2 still touches, while one at 3 ends the
            // inner loop.
            if (q.shape->min.x > p.shape->max.x) break;
            if (q.shape->min.y > p.shape->max.y || p.shape->min.y > q.shape->max.y) continue;
            if (!p.moving && !q.moving) continue;
            // Two colliders without a body do not count as sharing one.
            if (p.attached && p.attached == q.attached) continue;
            if (!ShapesOverlap(*p.shape, *q.shape)) continue;
            bool pOlder = p.collider->Serial() < q.collider->Serial();
            Collider2D* a = pOlder ? p.collider : q.collider;
            Collider2D* b = pOlder ? q.collider : p.collider;
            // The contact point is the middle of the boxes' intersection: x ranges 0 to 2 and 1 to
            // 4 share 1 to 2, giving x 1.5.
            Vector2 lo{std::max(p.shape->min.x, q.shape->min.x), std::max(p.shape->min.y, q.shape->min.y)};
            Vector2 hi{std::min(p.shape->max.x, q.shape->max.x), std::min(p.shape->max.y, q.shape->max.y)};
            g_found.push_back(Contact2D{PairKey(a->Serial(), b->Serial()), a, b, a->Serial(), b->Serial(),
                                        a->IsTrigger() || b->IsTrigger(), false, (lo + hi) * 0.5f});
        }
    }
    std::sort(g_found.begin(), g_found.end(), [](const Contact2D& x, const Contact2D& y) { return x.key < y.key; });
}

// Merges the contacts found with the current ones into events and the new table.
void Merge() {
    // Both lists are sorted by key, so one parallel walk suffices. Old keys 5 and 8 against found
    // keys 8 and 9 give an exit for 5, a stay for 8 and an enter for 9.
    auto& old = g_world.contacts;
    g_merged.clear();
    g_events.clear();
    std::vector<ContactEvent> enters, stays;
    size_t i = 0, j = 0;
    while (i < old.size() || j < g_found.size()) {
        if (j == g_found.size() || (i < old.size() && old[i].key < g_found[j].key)) {
            g_events.push_back(ContactEvent{EventType::Exit, old[i++]});
        } else if (i == old.size() || g_found[j].key < old[i].key) {
            g_merged.push_back(g_found[j]);
            enters.push_back(ContactEvent{EventType::Enter, g_found[j++]});
        } else if (old[i].trigger != g_found[j].trigger) {
            // A pair that switched between trigger and solid ends as the old kind and begins as
            // the new one.
            g_events.push_back(ContactEvent{EventType::Exit, old[i++]});
            g_merged.push_back(g_found[j]);
            enters.push_back(ContactEvent{EventType::Enter, g_found[j++]});
        } else {
            Contact2D k = g_found[j++];
            // Found contacts start unannounced; without carrying the flag over, stays and the
            // final exit would be dropped.
            k.announced = old[i++].announced;
            g_merged.push_back(k);
            stays.push_back(ContactEvent{EventType::Stay, k});
        }
    }
    // Swapping keeps both buffers' capacity for later steps.
    std::swap(old, g_merged);
    g_events.insert(g_events.end(), enters.begin(), enters.end());
    g_events.insert(g_events.end(), stays.begin(), stays.end());
}

void Install() {
    g_world = PhysicsWorld{};
    ResetPointerOnColliders();
    Physics2D::gravity = {0, -9.81f};
    Loop::AddHook(Phase::Physics, [] { Physics2D::Simulate(Time::fixedDeltaTime); });
    Loop::AddHook(Phase::Pointer, ProcessPointerOnColliders);
}

void Teardown() {
    ResetPointerOnColliders();
    // The map of live colliders stays, and remaining colliders remove themselves from it when
    // destroyed.
    g_world.contacts.clear();
    g_world.enabled.clear();
    g_world.bodies.clear();
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(Physics2D, Install, Teardown)

PhysicsWorld& PhysicsWorld::Get() { return g_world; }

void EndContactsOf(Collider2D& c, bool notify) {
    auto& table = g_world.contacts;
    std::vector<Contact2D> ended;
    for (const auto& k : table)
        if (k.a == &c || k.b == &c) ended.push_back(k);
    if (ended.empty()) return;
    // Removed before any exit is sent, so a nested call for the same collider finds nothing and
    // cannot send a second exit.
    table.erase(std::remove_if(table.begin(), table.end(), [&](const Contact2D& k) { return k.a == &c || k.b == &c; }),
                table.end());
    if (!notify) return;
    for (const auto& k : ended)
        if (k.announced) Send(EventType::Exit, k);
}

bool Physics2D::PicksBefore(const Collider2D& a, const Collider2D& b) {
    auto depth = [](const Collider2D& c) {
        float z = c.WorldShape().z;
        // NaN would compare false both ways and upset the sort, so such a collider ranks as
        // farthest.
        return std::isnan(z) ? INFINITY : z;
    };
    float za = depth(a), zb = depth(b);
    if (za != zb) return za < zb;
    return a.Serial() > b.Serial();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    Collider2D* best = nullptr;
    for (Collider2D* c : g_world.enabled) {
        if (!InLayers(*c, layerMask) || !c->OverlapPoint(point)) continue;
        if (!best || PicksBefore(*c, *best)) best = c;
    }
    return best;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : g_world.enabled)
        if (InLayers(*c, layerMask) && c->OverlapPoint(point)) hits.push_back(c);
    std::sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return PicksBefore(*a, *b); });
    return hits;
}

void Physics2D::Simulate(float step) {
    MoveBodies(step);
    FindContacts();
    Merge();
    // Moved out because a callback that calls Simulate would refill g_events during the dispatch;
    // afterwards the larger buffer is kept.
    auto events = std::move(g_events);
    g_events.clear();
    Dispatch(events);
    if (g_events.capacity() < events.capacity()) {
        events.clear();
        g_events = std::move(events);
    }
}

int Physics2D::ContactCount() { return static_cast<int>(g_world.contacts.size()); }

engine::GameObject& Collision2D::GameObject() const { return collider->GameObject(); }
engine::Transform& Collision2D::Transform() const { return collider->Transform(); }

}  // namespace engine
