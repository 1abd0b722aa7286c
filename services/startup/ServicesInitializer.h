#pragma once
// Starts the online-services core in the production environment. Nothing in the game calls it:
// the purchase manager starts the core itself.
#include "engine/Task.h"

class ServicesInitializer {
public:
    static constexpr const char* ENVIRONMENT = "production";

    // False when the core is already initialized or fails to start (both logged as errors).
    engine::Task<bool> InitAsync();
};
