#pragma once
// The game in a window (SDL): the engine's frames on the wall clock, drawn, heard and played
// with mouse and keyboard.
#include "app/CommandLine.h"
#include "engine/Runtime.h"

namespace app {

// Whether a window can be opened here (a display to connect to).
bool WindowAvailable();

// Runs the game, whose first scene is already loaded, in a portrait window scaled to the
// screen until the window is closed or the program interrupted, then quits the runtime
// (OnApplicationQuit). `--frames N` ends it after N frames. `--screenshot FILE` saves the
// picture of frame N (default 1) to FILE (PNG for a ".png" name, else BMP) and ends; frames
// then run on the fixed frame length (`--frame-ms`), so the picture does not depend on the
// machine's speed. Answers the exit status: 0, or 1 when the window or the picture failed.
int RunWindowed(const Options& options, engine::Runtime& runtime);

}  // namespace app
