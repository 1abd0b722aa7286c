/*
 * Stops and restarts game time from one shared list of owners: Hold adds to it, Release takes
 * away, and the scale returns to 1 only when Release finds the list empty. With two holders, the
 * first Release leaves the scale at 0.
 */
#include "shell/GamePause.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Time.h"

ZERBIN_ENGINE_SYSTEM(GamePause, [] { GamePause::Reset(); }, [] { GamePause::Reset(); })

void GamePause::Prune() {
    std::erase_if(_owners, [](const engine::Ref<const engine::Component>& o) { return !o; });
}

void GamePause::Hold(const engine::Component& owner) {
    Prune();
    // One entry per owner, so a single Release undoes repeated Holds.
    if (!IsHeldBy(owner)) _owners.emplace_back(&owner);
    engine::Time::timeScale = 0;
}

void GamePause::Release(const engine::Component& owner) {
    // Dead entries go in the same pass, as one left behind would keep time stopped.
    std::erase_if(_owners, [&](const engine::Ref<const engine::Component>& o) { return !o || o.Raw() == &owner; });
    if (_owners.empty()) engine::Time::timeScale = 1;
}

bool GamePause::IsPaused() { return Count() > 0; }

bool GamePause::IsHeldBy(const engine::Component& owner) {
    return std::any_of(_owners.begin(), _owners.end(),
                       [&](const engine::Ref<const engine::Component>& o) { return o && o.Get() == &owner; });
}

int GamePause::Count() {
    Prune();
    return static_cast<int>(_owners.size());
}

void GamePause::Reset() { _owners.clear(); }
