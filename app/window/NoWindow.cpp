// Built instead of the window when SDL2 is not installed: the game then always runs headless.
#include "app/window/Window.h"

namespace app {

bool WindowAvailable() { return false; }
int RunWindowed(const Options&, engine::Runtime& runtime) {
    runtime.Quit();
    return 1;
}

}  // namespace app
