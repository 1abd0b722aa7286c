/*
 * Shares event channels by name and calls their listeners. LoadAsset returns the cached channel or
 * makes one after checking its file, and Raise walks a copy of the list that RegisterListener and
 * UnregisterListener edit.
 */
#include "foundation/blocks/GameEvent.h"

#include <algorithm>
#include <map>

#include "engine/ContentValue.h"
#include "engine/Runtime.h"
#include "engine/render/AssetFiles.h"
#include "foundation/blocks/GameEventListener.h"

namespace {

std::map<std::string, std::shared_ptr<GameEvent>>& Cache() {
    static std::map<std::string, std::shared_ptr<GameEvent>> cache;
    return cache;
}
void ClearCache() { Cache().clear(); }

bool SameListener(const engine::Ref<GameEventListener>& entry, const GameEventListener* listener) {
    return entry.Raw() == listener;
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(GameEventAssets, ClearCache, ClearCache)

std::shared_ptr<GameEvent> GameEvent::LoadAsset(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string file = engine::assets::AssetFilePath("events", name);
    engine::assets::AssetReader reader(file);
    reader.OnlyKeys(reader.Root(*engine::LoadContentFile(file)), {}, "");
    // Nothing from the file goes into the channel; reading it first makes a bad file fail before
    // anything is cached.
    auto channel = std::make_shared<GameEvent>();
    Cache()[name] = channel;
    return channel;
}

void GameEvent::Raise() {
    // Responses may register or unregister listeners, which would upset a walk over the live list.
    const auto raised = listeners;
    // The index is tested before it is lowered, so three entries visit 2, 1, 0 and an empty list
    // visits none.
    for (auto i = raised.size(); i-- > 0;) {
        GameEventListener* listener = raised[i].Get();
        if (!listener) continue;
        // Skip one that an earlier response unregistered.
        if (std::none_of(listeners.begin(), listeners.end(),
                         [listener](const auto& entry) { return SameListener(entry, listener); }))
            continue;
        // A listener registered twice that unregisters once in its response is still called again,
        // because its other registration matches.
        listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(GameEventListener* listener) { listeners.emplace_back(listener); }

void GameEvent::UnregisterListener(GameEventListener* listener) {
    auto it = std::find_if(listeners.begin(), listeners.end(),
                           [listener](const auto& entry) { return SameListener(entry, listener); });
    if (it != listeners.end()) listeners.erase(it);
}
