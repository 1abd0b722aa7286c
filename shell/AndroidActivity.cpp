/*
 * Replaces the real activity call with a log line and a counter, which can be read back and set to
 * zero.
 */
#include "shell/AndroidActivity.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {
int s_moved = 0;
void ResetCount() { s_moved = 0; }
}  // namespace

// The same reset serves as both hooks, so the count does not carry over.
ZERBIN_ENGINE_SYSTEM(AndroidActivity, ResetCount, ResetCount)

namespace AndroidActivity {

void MoveTaskToBack(bool nonRoot) {
    ++s_moved;
    engine::Log::Info(nonRoot ? "activity: task moved to the back" : "activity: root task moved to the back");
}

int MoveTaskToBackCount() { return s_moved; }
void Reset() { ResetCount(); }

}  // namespace AndroidActivity
