/*
 * Builds box objects that carry a Recorder and steps the engine so tests can see which
 * notifications arrive. A test makes objects with Box, acts on them, runs frames or FixedSteps,
 * and reads the log through Heard and Take. Since Take empties the log, a check sees only what
 * came after the previous one.
 */
#pragma once
// Small scenes of colliders and components that record what they hear.
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physicstest {

// Records every contact and pointer notification as "kind Other".
class Recorder : public engine::Component {
    ZERBIN_COMPONENT(Recorder)
public:
    std::vector<std::string> heard;
    std::function<void(engine::Collider2D&)> onTriggerEnter;

    void OnTriggerEnter2D(engine::Collider2D& o) override {
        heard.push_back("enter " + o.Name());
        // Runs inside the engine's callback and after the entry is logged, so a test can remove
        // the other object in the middle of a notification. The check is needed because calling an
        // empty std::function throws.
        if (onTriggerEnter) onTriggerEnter(o);
    }
    void OnTriggerStay2D(engine::Collider2D& o) override { heard.push_back("stay " + o.Name()); }
    void OnTriggerExit2D(engine::Collider2D& o) override { heard.push_back("exit " + o.Name()); }
    void OnCollisionEnter2D(engine::Collision2D& c) override { heard.push_back("collision enter " + c.GameObject().Name()); }
    void OnCollisionStay2D(engine::Collision2D& c) override { heard.push_back("collision stay " + c.GameObject().Name()); }
    void OnCollisionExit2D(engine::Collision2D& c) override { heard.push_back("collision exit " + c.GameObject().Name()); }
    void OnMouseDown() override { heard.push_back("down"); }
    void OnMouseDrag() override { heard.push_back("drag"); }
    void OnMouseUp() override { heard.push_back("up"); }
    void OnMouseUpAsButton() override { heard.push_back("button"); }

    // What was heard with repeats in a row folded into one, then forgotten.
    std::vector<std::string> Take() {
        // Folding keeps expectations free of the exact number of frames or steps: down, drag,
        // drag, up gives down, drag, up. Only neighbours fold, so enter, exit, enter stays three
        // entries.
        std::vector<std::string> out;
        for (auto& h : heard)
            if (out.empty() || out.back() != h) out.push_back(h);
        heard.clear();
        return out;
    }
};

inline engine::GameObject* Box(engine::Scene& s, const std::string& name, engine::Vector3 pos,
                               engine::Vector2 size, bool trigger, bool body) {
    auto* o = s.CreateObject(name);
    o->Transform().SetLocalPosition(pos);
    auto* c = o->AddComponent<engine::BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    if (body) o->AddComponent<engine::Rigidbody2D>();
    o->AddComponent<Recorder>();
    return o;
}

// The object must carry a Recorder, as those made by Box do, because the pointer is dereferenced
// without a check.
inline Recorder& Heard(engine::GameObject* o) { return *o->GetComponent<Recorder>(); }

// Runs frames until `n` more fixed steps have run.
inline void FixedSteps(int n) {
    // Counts fixed steps instead of frames, since a frame need not hold exactly one. It returns
    // only when the index really advances; an n of 0 runs no frame.
    int target = engine::Loop::FixedStepIndex() + n;
    while (engine::Loop::FixedStepIndex() < target) engine::Loop::Step();
}

using Heard_t = std::vector<std::string>;

}  // namespace physicstest
