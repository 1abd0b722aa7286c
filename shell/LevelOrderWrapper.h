#pragma once
// Play position -> level id lookups on the shipped play order, loaded on first use and kept for
// the rest of the run.
#include <memory>

#include "shell/LevelOrder.h"

class LevelOrderWrapper {
public:
    LevelOrderWrapper() = delete;

    static constexpr const char* RESOURCE_PATH = "LevelOrder/LevelOrder";

    // Loads the play order again, replacing the one held (after a language change). A missing
    // or malformed asset is logged and leaves none held, so the next lookup fails.
    static void LoadLevelOrder();
    // The level id at play position `order`; throws LevelOrderError when the order lacks it.
    static int GetLevelID(int order);
    // The level id at the saved current play position.
    static int GetCurrentLevelID();

private:
    static inline std::shared_ptr<LevelOrder> _levelOrder;
    friend struct LevelOrderWrapperReset;
};
