#pragma once
// Relays the 2D contact notifications of its object (trigger and solid: enter, stay, exit) to
// six events, while the component is enabled; switched off it drops what it hears. A contact
// that began while it was off is seen only by its stay and exit notifications.
// When it wakes it gives its object a trigger box collider and a kinematic 2D body where they
// are missing.
//
// Content fields: the six events, OnTriggerEnter2d ... OnCollisionExit2d.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

// Carries the other collider.
using Collider2DEvent = engine::SerializedEvent<engine::Collider2D&>;
// Carries the contact record.
using Collision2DEvent = engine::SerializedEvent<engine::Collision2D&>;

class TriggerEmitter : public engine::Component {
    ZERBIN_COMPONENT(TriggerEmitter)
public:
    Collider2DEvent OnTriggerEnter2d;
    Collider2DEvent OnTriggerStay2d;
    Collider2DEvent OnTriggerExit2d;
    Collision2DEvent OnCollisionEnter2d;
    Collision2DEvent OnCollisionStay2d;
    Collision2DEvent OnCollisionExit2d;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionStay2D(engine::Collision2D& collision) override;
    void OnCollisionExit2D(engine::Collision2D& collision) override;
    void Fields(engine::FieldVisitor& f) override;
};
