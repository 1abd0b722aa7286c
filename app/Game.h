#pragma once
#include "app/CommandLine.h"

namespace app {

// Sets up the engine and the services, then runs the game as the options say.
int RunGame(const Options& options);

}  // namespace app
