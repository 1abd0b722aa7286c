/*
 * Moves the time of each animator layer once per Animator phase and calls the clip events that the
 * step crosses. Advance hands each layer to AdvanceLayer, which stores the new time before
 * FireEvents runs any method, because such a method may call Play, swap the controller or destroy
 * the animator. _generation reveals such a change, and the interrupted step then stops. _layers
 * always belongs to _applied, not to _controller, so code that plays or advances compares the two
 * first and calls Restart when they differ.
 */
#include "engine/animation/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Most loops of one clip whose events fire in a single step (a huge step must not spin).
constexpr int MAX_LOOPS_PER_STEP = 64;

void AdvanceAll(Scene& scene) {
    for (Animator* a : scene.FindComponents<Animator>(false)) {
        // Tested for each animator in turn, since events raised by an earlier one may have
        // destroyed or disabled this one.
        if (!a->Alive() || !a->IsActiveAndEnabled()) continue;
        float dt = a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
        a->Advance(dt);
    }
}

void Install() {
    Loop::AddHook(Phase::Animator, [] {
        // The scenes are looked up on every call, so the hook follows a change of active scene.
        AdvanceAll(SceneManager::ActiveScene());
        AdvanceAll(SceneManager::PersistentScene());
    });
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(Animators, Install, {})
ZERBIN_REGISTER_COMPONENT(Animator)

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    // Both are compared because _controller can be set through Fields without having been applied
    // yet.
    if (controller == _controller && controller == _applied) return;
    _controller = std::move(controller);
    Restart();
}

void Animator::Restart() {
    _applied = _controller;
    _layers.clear();
    // Tells a FireEvents call still in progress that its layers are gone. With a null controller
    // no layers remain, so queries answer their defaults.
    ++_generation;
    if (!_controller) return;
    _layers.resize(static_cast<std::size_t>(_controller->LayerCount()));
    for (int l = 0; l < _controller->LayerCount(); ++l) {
        int def = _controller->Layers()[static_cast<std::size_t>(l)].defaultState;
        // A layer without a default state stays at state -1 and is skipped until Play starts
        // something on it.
        if (def >= 0) Enter(l, def, 0);
    }
}

void Animator::Awake() {
    if (_controller != _applied) Restart();
}

bool Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (stateName.empty()) return false;
    if (_controller != _applied) Restart();
    if (!_controller) {
        Log::Warning("Animator on \"" + (HasObject() ? GameObject().Path() : std::string()) +
                     "\": no controller to play \"" + stateName + "\"");
        return false;
    }
    int foundLayer = -1, state = -1;
    if (layer < 0) {
        // The loop ends at the first layer that knows the name, so lower layers win.
        for (int l = 0; l < _controller->LayerCount() && state < 0; ++l)
            if ((state = _controller->FindState(l, stateName)) >= 0) foundLayer = l;
    } else if ((state = _controller->FindState(layer, stateName)) >= 0) {
        foundLayer = layer;
    }
    if (state < 0) {
        Log::Warning("Animator on \"" + (HasObject() ? GameObject().Path() : std::string()) + "\": controller \"" +
                     _controller->Name() + "\" has no state \"" + stateName + "\"");
        return false;
    }
    Enter(foundLayer, state, normalizedTime);
    return true;
}

void Animator::Enter(int layer, int state, float normalizedTime) {
    LayerState& ls = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& s = _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    float length = _controller->ClipOf(s).length;
    ++_generation;
    // Negative infinity is KEEP_TIME. A state that already plays keeps its time and its fresh
    // flag, so its start events are not raised again; a different state starts at 0.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (ls.state == state) return;
        ls.time = 0;
    } else {
        ls.time = normalizedTime * length;
    }
    ls.state = state;
    // Makes the next step include its starting point; otherwise an event at time 0 would be
    // missed.
    ls.fresh = true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // Reads _applied, so after a controller change that is not yet applied it still describes the
    // layers that exist.
    if (!_applied || layer < 0 || layer >= LayerCount()) return info;
    const LayerState& ls = _layers[static_cast<std::size_t>(layer)];
    if (ls.state < 0) return info;
    const AnimatorState& s = _applied->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(ls.state)];
    const AnimationClip& clip = _applied->ClipOf(s);
    info.name = s.name;
    info.length = clip.length;
    // Time is not wrapped: 2.5 seconds into a 2 second clip gives 1.25, one completed loop and a
    // quarter. A clip of length 0 gives 0 instead of a division by zero.
    info.normalizedTime = clip.length > 0 ? ls.time / clip.length : 0;
    info.speed = s.speed;
    info.loop = clip.loop;
    return info;
}

std::string Animator::CurrentStateName(int layer) const { return GetCurrentAnimatorStateInfo(layer).name; }

bool Animator::IsPlaying(const std::string& stateName) const {
    for (int l = 0; l < LayerCount(); ++l)
        if (GetCurrentAnimatorStateInfo(l).IsName(stateName)) return true;
    return false;
}

void Animator::Advance(float seconds) {
    if (_controller != _applied) Restart();
    if (!_applied || seconds == 0) return;
    auto controller = _applied;  // kept alive while events run
    // Both conditions are read again for each layer, as an event may install a controller with
    // fewer layers or destroy the animator.
    for (int l = 0; l < LayerCount() && Alive(); ++l) AdvanceLayer(l, seconds);
}

void Animator::AdvanceLayer(int layer, float seconds) {
    LayerState& ls = _layers[static_cast<std::size_t>(layer)];
    if (ls.state < 0) return;
    const auto& layerStates = _applied->Layers()[static_cast<std::size_t>(layer)].states;
    const AnimatorState& s = layerStates[static_cast<std::size_t>(ls.state)];
    const AnimationClip& clip = _applied->ClipOf(s);
    float dt = seconds * _speed * s.speed;
    // Leaves before fresh is cleared, so a state entered at speed 0 still raises its start events
    // once it moves.
    if (dt == 0) return;
    float from = ls.time;
    float to = from + dt;
    bool inclusive = ls.fresh;
    // Written before events run, so that a time set by Play inside an event is not overwritten
    // afterwards.
    ls.time = to;
    ls.fresh = false;
    auto controller = _applied;
    if (!FireEvents(clip, from, to, inclusive)) return;  // an event changed what plays
    if (!clip.loop && !s.next.empty() && dt > 0 && to >= clip.length) {
        int next = _applied->FindState(layer, s.next);
        if (next >= 0) {
            // Time past the end carries into the next state. With length 1, a step from 0.9 to 1.2
            // enters the next state at 0.2 and raises its events from 0 up to 0.2 in this same
            // step. Clearing fresh below keeps those from firing twice.
            float overflow = to - clip.length;
            Enter(layer, next, 0);
            const AnimatorState& n = layerStates[static_cast<std::size_t>(next)];
            const AnimationClip& nextClip = _applied->ClipOf(n);
            _layers[static_cast<std::size_t>(layer)].time = overflow;
            _layers[static_cast<std::size_t>(layer)].fresh = false;
            FireEvents(nextClip, 0, overflow, true);
        }
    }
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool inclusiveFrom) {
    if (clip.events.empty() || !HasObject()) return true;
    const unsigned generation = _generation;
    const bool forward = to > from;
    const float L = clip.length;
    const bool loops = clip.loop && L > 0;
    // Event k·L + t lies in the swept span [lo, hi] with the start end open unless fresh.
    auto inSpan = [&](float at) {
        // One open end means an event on the border of two steps fires once: at 0.5, it belongs to
        // the step 0 to 0.5 and not to 0.5 to 1.
        if (forward) return (inclusiveFrom ? at >= from : at > from) && at <= to;
        return (inclusiveFrom ? at <= from : at < from) && at >= to;
    };
    int firstLoop = 0, lastLoop = 0;
    if (loops) {
        float lo = forward ? from : to, hi = forward ? to : from;
        // Loop k shifts the clip's events by k lengths. With L = 2 and a step from 1.5 to 2.5, an
        // event at 0.25 is hit in loop 1, at 2.25. The extra loop below matters for an event at
        // the clip's very end, which falls on the next loop's start.
        firstLoop = static_cast<int>(std::floor(lo / L)) - 1;
        lastLoop = static_cast<int>(std::floor(hi / L)) + 1;
        if (lastLoop - firstLoop > MAX_LOOPS_PER_STEP) {
            // A capped step keeps the loops nearest its destination and drops those nearest its
            // start.
            if (forward) firstLoop = lastLoop - MAX_LOOPS_PER_STEP;
            else lastLoop = firstLoop + MAX_LOOPS_PER_STEP;
        }
    }
    auto fire = [&](const AnimationEvent& e) {
        // A called method may add or remove components, so the calls walk a copy of the list.
        std::vector<Component*> receivers;
        for (auto& c : GameObject().Components()) receivers.push_back(c.get());
        bool received = false;
        for (Component* c : receivers)
            if (c->Alive() && CallMethodByName(*c, e.functionName, e.argument)) received = true;
        if (!received)
            Log::Error("Animation event \"" + e.functionName + "\" of clip \"" + clip.name + "\" on \"" +
                       GameObject().Path() + "\" has no receiver");
        return Alive() && _generation == generation;
    };
    // Loops and events run in the direction of travel, so they fire in the order they are crossed;
    // this relies on events being sorted by time. Going backward, 0.8 fires before 0.2.
    for (int k = forward ? firstLoop : lastLoop; forward ? k <= lastLoop : k >= firstLoop; k += forward ? 1 : -1) {
        if (forward) {
            for (const auto& e : clip.events)
                if (inSpan(static_cast<float>(k) * L + e.time) && !fire(e)) return false;
        } else {
            for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it)
                if (inSpan(static_cast<float>(k) * L + it->time) && !fire(*it)) return false;
        }
    }
    return true;
}

void Animator::Fields(FieldVisitor& f) {
    // Setting this field does not restart anything by itself; Awake, or the next Play or Advance,
    // sees the difference from _applied and builds the layers.
    f("controller", _controller);
    f("speed", _speed);
    f("updateMode", _updateMode);
}

}  // namespace engine
