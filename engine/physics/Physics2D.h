#pragma once
// 2D queries and contact events.
//
// Contacts are found once per fixed step, after FixedUpdate (so they pause with game time):
// every pair of colliders in simulation whose shapes overlap (edges included) is in contact,
// provided at least one side has a Dynamic or Kinematic body and the two do not share a body.
// A pair with a trigger on either side is a trigger contact (OnTriggerEnter2D/Stay2D/Exit2D,
// carrying the other collider); a pair of two solid colliders is a collision contact
// (OnCollisionEnter2D/Stay2D/Exit2D with a Collision2D record). Moving an object by any means
// (drag, tween, code), activating it where it already overlaps, or enabling a collider begins a
// contact at the next step; moving apart ends it there.
//
// A contact also ends when a side leaves the simulation: a collider disabled or an object
// deactivated ends its contacts at the next fixed step (unless it is back, still overlapping, by
// then: the contact goes on); a destroyed collider ends them at the next fixed step or, when its
// destruction completes first (the end of the frame), right then, so the exit still carries a
// valid collider. An exit is sent only for a contact whose enter was sent.
//
// Each step sends every exit, then every enter, then every stay (a contact gets its first stay
// in the step after its enter), each in pair order (the older collider of a pair first, pairs by
// their older then younger collider); for each event the older collider's object hears first,
// then the other's. An enter or stay whose pair left the simulation while earlier events of the
// same step ran is not sent.
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int ALL_LAYERS = -1;
    // Acceleration of Dynamic bodies, world units per second squared.
    static inline Vector2 gravity{0, -9.81f};

    // The collider in simulation containing `point` that picks first, or nullptr. Triggers are
    // included. `layerMask` holds one bit per object layer.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = ALL_LAYERS);
    // Every collider containing `point`, in pick order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = ALL_LAYERS);

    // The pick order of point queries and pointer events: the collider whose world z is lower
    // (nearer to a camera looking along +z) first; at equal z the one created later (in a scene
    // file: listed later; a copy: after its original) first. This is the single place where a
    // drawing-order rule would plug in.
    static bool PicksBefore(const Collider2D& a, const Collider2D& b);

    // One physics step: moves bodies by their velocity, then finds contacts and sends their
    // events. The loop calls it every fixed step; tests and benchmarks may call it directly.
    static void Simulate(float step);
    // Contacts current after the last step.
    static int ContactCount();
};

}  // namespace engine
