/*
 * Decides unlocking by comparing the stored reached level with a character's threshold, and turns
 * each wardrobe call into a std::logic_error that names the operation.
 */
#include "characters/ProgressCharacters.h"

#include <stdexcept>

#include "engine/Registry.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(RirerEro)
ZERBIN_REGISTER_COMPONENT(Gymmy)
ZERBIN_REGISTER_COMPONENT(Judy)

namespace {
[[noreturn]] void NoWardrobe(const char* operation) {
    throw std::logic_error(std::string(operation) + ": this character has no wardrobe (not implemented)");
}
}  // namespace

// The bound is inclusive: for a threshold of 120, a reached level of 120 answers true and 119
// answers false.
bool ProgressCharacter::Reached(int unlockLevel) { return PlayerPrefsManager::ReachedLevel() >= unlockLevel; }
void ProgressCharacter::SetItem(const IWearable&) { NoWardrobe("SetItem"); }
void ProgressCharacter::SetCurrentItems() { NoWardrobe("SetCurrentItems"); }
void ProgressCharacter::BuyCostume(const std::string&) { NoWardrobe("BuyCostume"); }
void ProgressCharacter::SetCostumeItems(const std::string&) { NoWardrobe("SetCostumeItems"); }
