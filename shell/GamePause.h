#pragma once
// The one switch of game time shared by every screen that stops the game while it is open
// (hint panel, in-level settings row, level picker, ...). Each screen holds the pause with
// itself as owner; game time stands still (time scale 0) while any live owner holds it and
// runs again (time scale 1) once the last one lets go, so closing one screen never restarts
// the game under another that is still open. Owners that are destroyed without letting go
// stop counting.
//
//   GamePause::Hold(*this);     // when the screen opens
//   GamePause::Release(*this);  // when it closes, and again when it is destroyed (harmless)
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class GamePause {
public:
    GamePause() = delete;

    // Adds `owner` (once) and sets the time scale to 0.
    static void Hold(const engine::Component& owner);
    // Removes `owner`; when no live owner is left, sets the time scale to 1 (also when `owner`
    // held nothing, so a screen that closes with no other one open always restarts the game).
    static void Release(const engine::Component& owner);
    // Whether a live owner holds the pause.
    static bool IsPaused();
    static bool IsHeldBy(const engine::Component& owner);
    // Number of live owners.
    static int Count();

    // Forgets every owner without touching the time scale (start of a run).
    static void Reset();

private:
    static void Prune();
    static inline std::vector<engine::Ref<const engine::Component>> _owners;
};
