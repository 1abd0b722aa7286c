#pragma once
// An event channel without arguments, kept as a data asset (content/events/NAME.yaml, which
// holds nothing) so that code raising it and listener components in scenes share one object.
// Listeners register while enabled; the list exists only at run time.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

class GameEventListener;

class GameEvent {
public:
    // The channel of that name, the same object for every reference during a run; throws
    // engine::ContentError for a missing or malformed file.
    static std::shared_ptr<GameEvent> LoadAsset(const std::string& name);

    // Calls every registered listener once per registration, from the last registered to the
    // first. The walk goes over the listeners registered when the raise began: one that is
    // unregistered (or destroyed) before its turn is skipped, one registered meanwhile waits for
    // the next raise.
    void Raise();
    // Appends `listener` (a listener may be registered more than once).
    void RegisterListener(GameEventListener* listener);
    // Removes the first registration of `listener`, if any.
    void UnregisterListener(GameEventListener* listener);

    int ListenerCount() const { return static_cast<int>(listeners.size()); }

private:
    std::vector<engine::Ref<GameEventListener>> listeners;
};
