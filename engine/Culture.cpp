/*
 * Holds a single process-wide culture name, en-US until replaced, and returns references to it
 * without any locking.
 */
#include "engine/Culture.h"

namespace engine {
namespace {
std::string g_current = "en-US";
const std::string g_invariant;
}  // namespace

const std::string& Culture::CurrentName() { return g_current; }
void Culture::SetCurrentName(const std::string& name) { g_current = name; }
const std::string& Culture::InvariantName() { return g_invariant; }

}  // namespace engine
