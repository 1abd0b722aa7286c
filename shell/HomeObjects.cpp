/*
 * Sets up the main menu's characters once, in Start, by comparing the reached level with each
 * character's unlock level. Every character goes through the same routine, which picks the locked
 * or unlocked look and house and shows or hides the progress bar. Nothing here refreshes the
 * result later.
 */
#include "shell/HomeObjects.h"

#include <string>

#include "characters/DrWorry.h"
#include "characters/Jenny.h"
#include "characters/ProgressCharacters.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(HomeObjects)

float HomeObjects::ClipValue(int reached, int unlockLevel) {
    // Dividing as double keeps the fraction that integer division would drop. Level 10 of 40 gives
    // 0.25 * 0.092 + 0.728 = 0.751.
    return static_cast<float>(static_cast<double>(reached) / unlockLevel * 0.092 + 0.728);
}

void HomeObjects::Start() {
    // Must be set before the checks below, which print it in the progress labels.
    _reachedLevel = PlayerPrefsManager::ReachedLevel();
    CheckCharacterUnlocked(_drWorry, _drWorryHouses, _drWorryProgressSR, DrWorry::UnlockLevel(), _drWorryProgressText);
    CheckCharacterUnlocked(_jenny, _jennyHouses, _jennyProgressSR, Jenny::UnlockLevel(), _jennyProgressText);
    CheckCharacterUnlocked(_rirerEro, _astroHouses, _astroProgressSR, RirerEro::UnlockLevel(), _astroProgressText);
    CheckCharacterUnlocked(_gymmy, _gymmyHouses, _gymmyProgressSR, Gymmy::UnlockLevel(), _gymmyProgressText);
}

void HomeObjects::CheckCharacterUnlocked(const Pair& objects, const Pair& houses,
                                         const engine::Ref<engine::SpriteRenderer>& bar, int unlockLevel,
                                         const engine::Ref<engine::TextLabel>& label) {
    // Both pairs are checked before anything is switched, so an incomplete character is left
    // untouched.
    if (objects.size() < 2 || houses.size() < 2 || !objects[0] || !objects[1] || !houses[0] || !houses[1]) {
        engine::Log::Error("HomeObjects: a character needs a locked and an unlocked look and house");
        return;
    }
    engine::GameObject* barObject = nullptr;
    // The bar's parent is what gets shown or hidden, so whatever else sits under it goes along.
    if (bar && bar->Transform().Parent()) barObject = &bar->Transform().Parent()->GameObject();
    // Reaching the unlock level exactly counts as unlocked.
    if (PlayerPrefsManager::ReachedLevel() >= unlockLevel) {
        ExtensionMethods::ReplaceWith(objects[0], objects[1]);
        ExtensionMethods::ReplaceWith(houses[0], houses[1]);
        if (barObject) barObject->SetActive(false);
        return;
    }
    ExtensionMethods::ReplaceWith(objects[1], objects[0]);
    ExtensionMethods::ReplaceWith(houses[1], houses[0]);
    if (barObject) barObject->SetActive(true);
    if (label) label->SetText(std::to_string(_reachedLevel) + " / " + std::to_string(unlockLevel));
    // Only reached while the level is below the unlock level, so the ratio stays under 1 and, for
    // levels from 0 up, the divisor is above zero.
    if (bar) bar->Material().SetFloat(CLIP_PROPERTY, ClipValue(PlayerPrefsManager::ReachedLevel(), unlockLevel));
}

void HomeObjects::Fields(engine::FieldVisitor& f) {
    f("_drWorry", _drWorry);
    f("_drWorryHouses", _drWorryHouses);
    f("_drWorryProgressSR", _drWorryProgressSR);
    f("_drWorryProgressText", _drWorryProgressText);
    f("_jenny", _jenny);
    f("_jennyHouses", _jennyHouses);
    f("_jennyProgressSR", _jennyProgressSR);
    f("_jennyProgressText", _jennyProgressText);
    f("_rirerEro", _rirerEro);
    f("_astroHouses", _astroHouses);
    f("_astroProgressSR", _astroProgressSR);
    f("_astroProgressText", _astroProgressText);
    f("_gymmy", _gymmy);
    f("_gymmyHouses", _gymmyHouses);
    f("_gymmyProgressSR", _gymmyProgressSR);
    f("_gymmyProgressText", _gymmyProgressText);
}
