/*
 * Passes the engine's 2D contact callbacks on to events that content can bind. Awake sees to it
 * that the object has a collider and a body; each callback then checks the enabled state and hands
 * on its argument. No contact is stored, so nothing is replayed when the component is switched on
 * again.
 */
#include "toolkit/TriggerEmitter.h"

#include "engine/Registry.h"
#include "toolkit/ToolkitSetup.h"

void TriggerEmitter::Awake() {
    // An existing collider is kept as it is, solid or trigger.
    ToolkitSetup::EnsureTriggerBox(GameObject());
    ToolkitSetup::EnsureKinematicBody(GameObject());
}

// The engine reaches disabled components too; a switched-off relay stays quiet.
void TriggerEmitter::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Enabled()) OnTriggerEnter2d.Invoke(other);
}
void TriggerEmitter::OnTriggerStay2D(engine::Collider2D& other) {
    if (Enabled()) OnTriggerStay2d.Invoke(other);
}
void TriggerEmitter::OnTriggerExit2D(engine::Collider2D& other) {
    if (Enabled()) OnTriggerExit2d.Invoke(other);
}
void TriggerEmitter::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (Enabled()) OnCollisionEnter2d.Invoke(collision);
}
void TriggerEmitter::OnCollisionStay2D(engine::Collision2D& collision) {
    if (Enabled()) OnCollisionStay2d.Invoke(collision);
}
void TriggerEmitter::OnCollisionExit2D(engine::Collision2D& collision) {
    if (Enabled()) OnCollisionExit2d.Invoke(collision);
}

void TriggerEmitter::Fields(engine::FieldVisitor& f) {
    // These names end in a lower-case d, unlike the engine callbacks above, which end in 2D.
    f("OnTriggerEnter2d", OnTriggerEnter2d);
    f("OnTriggerStay2d", OnTriggerStay2d);
    f("OnTriggerExit2d", OnTriggerExit2d);
    f("OnCollisionEnter2d", OnCollisionEnter2d);
    f("OnCollisionStay2d", OnCollisionStay2d);
    f("OnCollisionExit2d", OnCollisionExit2d);
}

ZERBIN_REGISTER_COMPONENT(TriggerEmitter)
