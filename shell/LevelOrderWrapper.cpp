/*
 * Keeps one shared play order for the run and looks level ids up in it. The first lookup loads it,
 * and the engine system's reset drops it. Load failures are only logged; the lookup that needed
 * the order then throws LevelOrderError.
 */
#include "shell/LevelOrderWrapper.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "state/PlayerPrefsManager.h"

// The play order held belongs to one run.
struct LevelOrderWrapperReset {
    static void Reset() { LevelOrderWrapper::_levelOrder.reset(); }
};
ZERBIN_ENGINE_SYSTEM(LevelOrderWrapper, LevelOrderWrapperReset::Reset, LevelOrderWrapperReset::Reset)

void LevelOrderWrapper::LoadLevelOrder() {
    _levelOrder.reset();
    try {
        _levelOrder = LevelOrder::Load(RESOURCE_PATH);
        if (!_levelOrder)
            engine::Log::Error(std::string("Level play order \"") + RESOURCE_PATH + "\" not found");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Level play order \"") + RESOURCE_PATH +
                           "\" couldn't be loaded: " + e.what());
    }
}

int LevelOrderWrapper::GetLevelID(int order) {
    // A failed load leaves the pointer null, so the next lookup tries the file again before it
    // throws.
    if (!_levelOrder) LoadLevelOrder();
    if (!_levelOrder)
        throw LevelOrderError("no level play order to look up play position " + std::to_string(order));
    return _levelOrder->GetLevelNo(order);
}

int LevelOrderWrapper::GetCurrentLevelID() { return GetLevelID(PlayerPrefsManager::CurrentLevel()); }
