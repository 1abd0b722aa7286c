#pragma once
// What every level component uses: the level base with its helpers, the interaction toolkit,
// the character controllers, tweens, sounds and the two time bases. docs/LEVELS.md shows the
// pattern; `scripts/new-level N` writes a level that follows it.
//
//   class Level1 : public levels::Level {
//       ZERBIN_LEVEL(Level1)
//   public:
//       void Start() override { OnTap(_sun, [this] { ... }); }
//   private:
//       engine::Task<> Open() {
//           co_await Wait(1000ms, RealTime);   // *wait N ms*: keeps running while paused
//           co_await Wait(1.5s, GameTime);     // *after N s (game time)*: stands still then
//       }
//       ZERBIN_FIELD(engine::Ref<Toucher>, _sun);
//       ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, flowers, 4);   // the code uses 4
//   };
//   ZERBIN_REGISTER_COMPONENT(Level1)
//
// Timelines are member coroutines returning engine::Task<>: the level owns them, so a step
// never runs after the level is destroyed. *Sound G* is Sound("G"); *X plays S* is
// State(_x, _xRAC, "S").
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "characters/anim/CharacterAnimControllers.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "shell/LevelBase.h"
#include "toolkit/Toolkit.h"

// Level files read as their descriptions: waits name their time base and unit where they are.
using namespace std::chrono_literals;
using engine::GameTime;
using engine::RealTime;
using engine::Wait;

namespace levels {

// Plays sound group `group` once, at full volume, with the group's own choice of variation.
inline void Sound(const std::string& group) { engine::SoundManager::PlaySound(group); }

// A clip length less a margin, for waits: never below 0.
inline int LengthLess(int milliseconds, int margin) { return std::max(0, milliseconds - margin); }

// A length in whole milliseconds (clip lengths) as a duration for Wait.
inline std::chrono::milliseconds Ms(int milliseconds) { return std::chrono::milliseconds(milliseconds); }

// The object behind a reference, component or object, for the show/hide helpers.
inline engine::GameObject& ObjectOf(engine::GameObject& o) { return o; }
inline engine::GameObject& ObjectOf(engine::Component& c) { return c.GameObject(); }
inline engine::GameObject& ObjectOf(engine::Transform& t) { return t.GameObject(); }
template <class T>
engine::GameObject& ObjectOf(const engine::Ref<T>& r) {
    return ObjectOf(*r.Get());
}

// The base of level components: LevelBase with the steps that every level repeats.
class Level : public LevelBase {
protected:
    // Deciding the outcome once: false when it is already decided, else marks it decided.
    bool Decide() {
        if (over) return false;
        over = true;
        return true;
    }
    // Wins (or fails) after `seconds` of game time unless the outcome is already decided.
    void WinOnce(float seconds) {
        if (Decide()) Win(seconds);
    }
    void FailOnce(float seconds) {
        if (Decide()) Res(seconds);
    }

    // A tap handler: `handler` runs on every press of `part`; for a list, with the index.
    template <class Part, class F>
    static void OnTap(const engine::Ref<Part>& part, F handler) {
        part->onPress.Add(std::function<void()>(std::move(handler)));
    }
    template <class Part, class F>
    static void OnTap(const std::vector<engine::Ref<Part>>& parts, F handler) {
        for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->onPress.Add([handler, i] { handler(i); });
    }

    // A tagged drop: `handler` gets the object that enters the trigger relay `relay` when it
    // carries `tag`; others are ignored. For a list, with the index of the relay.
    template <class F>
    static void OnDrop(TriggerEmitter& relay, std::string tag, F handler) {
        relay.OnTriggerEnter2d.Add([tag = std::move(tag), handler](engine::Collider2D& other) {
            if (other.GameObject().CompareTag(tag)) handler(other.GameObject());
        });
    }
    template <class F>
    static void OnDrop(const engine::Ref<TriggerEmitter>& relay, std::string tag, F handler) {
        OnDrop(*relay.Get(), std::move(tag), std::move(handler));
    }
    template <class F>
    static void OnDrop(const std::vector<engine::Ref<TriggerEmitter>>& relays, const std::string& tag, F handler) {
        for (std::size_t i = 0; i < relays.size(); ++i)
            OnDrop(*relays[i].Get(), tag, [handler, i](engine::GameObject& item) { handler(i, item); });
    }
    // The same for the relay's exit event (an item taken off again).
    template <class F>
    static void OnLift(TriggerEmitter& relay, std::string tag, F handler) {
        relay.OnTriggerExit2d.Add([tag = std::move(tag), handler](engine::Collider2D& other) {
            if (other.GameObject().CompareTag(tag)) handler(other.GameObject());
        });
    }

    // Showing and hiding: objects, components (their objects) and references to either.
    template <class T>
    static void Show(T&& thing) {
        ObjectOf(thing).SetActive(true);
    }
    template <class T>
    static void Hide(T&& thing) {
        ObjectOf(thing).SetActive(false);
    }
    // Hides `shown` and shows `instead` (the toolkit's ReplaceWith).
    template <class A, class B>
    static void Replace(A&& shown, B&& instead) {
        ExtensionMethods::ReplaceWith(&ObjectOf(shown), &ObjectOf(instead));
    }

    // A character state: *X plays S* on X's controller with the level's asset for X. The
    // length form answers the state's length, to wait for it: co_await Wait(StateLength(...), RealTime).
    template <class Controller, class Asset>
    static void State(const engine::Ref<Controller>& character, const Asset& asset, const std::string& state) {
        character->PlayStandardAnim(asset, state);
    }
    template <class Controller, class Asset>
    static std::chrono::milliseconds StateLength(const engine::Ref<Controller>& character, const Asset& asset,
                                                 const std::string& state, int marginMs = 0) {
        return Ms(LengthLess(character->PlayAndGetLength(asset, state, 1, 0), marginMs));
    }
};

}  // namespace levels

// Opens a level component: its type name and its field list made of the ZERBIN_FIELDs below.
#define ZERBIN_LEVEL(T)    \
    ZERBIN_COMPONENT(T)    \
    ZERBIN_DECLARED_FIELDS(::levels::Level)
