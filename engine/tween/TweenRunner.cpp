// The running set of top-level tweens and the tween phase of the frame.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Loop.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

struct Runner {
    std::vector<std::shared_ptr<TweenCore>> tweens;  // top level, in creation order
    int hook = -1;
};

Runner& State() {
    static Runner r;
    return r;
}

bool Running(const TweenCore& c) { return c.active && !c.nested; }

void ReleaseCallbacks(TweenCore& c) {
    c.onStart = nullptr;
    c.onUpdate = nullptr;
    c.onStepComplete = nullptr;
    c.onComplete = nullptr;
    c.onEnd.clear();
}

void Update() {
    auto& list = State().tweens;
    // Tweens made during this pass (by callbacks) first move in the next frame.
    const size_t count = list.size();
    const double game = Time::deltaTime;
    const double real = Time::unscaledDeltaTime;
    bool ended = false;
    for (size_t i = 0; i < count; ++i) {
        TweenCore* c = list[i].get();
        if (Running(*c)) {
            if (c->TargetGone()) {
                c->lostTarget = true;
                c->Kill();
            } else {
                c->Advance(c->independentUpdate ? real : game);
            }
        }
        ended = ended || !Running(*c);
    }
    if (ended) {
        std::erase_if(list, [](const std::shared_ptr<TweenCore>& c) {
            if (Running(*c)) return false;
            // A killed tween never calls back again; dropping its callbacks frees what they hold
            // (a callback often keeps a handle of its own tween).
            if (!c->active) ReleaseCallbacks(*c);
            return true;
        });
    }
}

void DropAll() {
    auto& r = State();
    auto list = std::move(r.tweens);
    r.tweens.clear();
    // Handles kept elsewhere read as ended; nothing is called back.
    for (auto& c : list) {
        c->active = false;
        c->playing = false;
        ReleaseCallbacks(*c);
    }
}

void Install() {
    DropAll();
    Tweens::defaultEase = Ease::OutQuad;
    Tweens::defaultOvershoot = DEFAULT_EASE_OVERSHOOT;
    Tweens::defaultPeriod = 0;
    State().hook = Loop::AddHook(Phase::Tween, Update);
}

void Teardown() {
    DropAll();
    State().hook = -1;
}

// Runs `fn` on every running tween that `match` accepts; returns how many.
template <class Match, class Fn>
int ForEachRunning(Match match, Fn fn) {
    auto snapshot = State().tweens;
    int n = 0;
    for (auto& c : snapshot) {
        if (!Running(*c) || !match(*c)) continue;
        fn(*c);
        ++n;
    }
    return n;
}

void End(TweenCore& c, bool complete) {
    if (complete && !c.TargetGone()) c.Complete();
    else c.Kill();
}

}  // namespace

void RegisterTween(const std::shared_ptr<TweenCore>& core) { State().tweens.push_back(core); }

int KillTweensOf(const void* target, bool complete) {
    if (!target) return 0;
    return ForEachRunning([target](const TweenCore& c) { return c.target == target; },
                          [complete](TweenCore& c) { End(c, complete); });
}

bool IsTweening(const void* target) {
    if (!target) return false;
    for (auto& c : State().tweens)
        if (Running(*c) && c->target == target && !c->TargetGone()) return true;
    return false;
}

int Tweens::KillAll(bool complete) {
    return ForEachRunning([](const TweenCore&) { return true; },
                          [complete](TweenCore& c) { End(c, complete); });
}

int Tweens::ActiveCount() {
    int n = 0;
    for (auto& c : State().tweens)
        if (Running(*c)) ++n;
    return n;
}

}  // namespace engine

ZERBIN_ENGINE_SYSTEM(Tweens, engine::Install, engine::Teardown)
