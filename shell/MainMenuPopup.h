/*
 * Names the popups a scene can ask the main menu for and gives each value a text name.
 * SceneTransitionManager holds one of these values between scenes and MainMenuPopups turns it into
 * a screen, with None meaning that nothing was asked for.
 */
#pragma once
// The popup the next main-menu scene shows on entry.
#include "engine/Fields.h"

// MainMenuPopups logs the bare number when it finds no screen for a kind, so a 4 in that message
// means CharacterUnlockedJenny.
enum class MainMenuPopup {
    None = 0,
    AfterLevel5Tutorial = 1,
    GameEndMessage = 2,
    CharacterUnlockedDrWorry = 3,
    CharacterUnlockedJenny = 4,
    CharacterUnlockedRirerEro = 5,
    CharacterUnlockedGymmy = 6,
    CharacterUnlockedJudy = 7,
    Challenge30Start = 8,
    Challenge30Success = 9,
    Challenge30Fail = 10,
};

// This list is kept by hand beside the enum, so an added or renamed kind has to be changed in both
// places.
ZERBIN_ENUM_NAMES(MainMenuPopup, {"None", MainMenuPopup::None},
                  {"AfterLevel5Tutorial", MainMenuPopup::AfterLevel5Tutorial},
                  {"GameEndMessage", MainMenuPopup::GameEndMessage},
                  {"CharacterUnlockedDrWorry", MainMenuPopup::CharacterUnlockedDrWorry},
                  {"CharacterUnlockedJenny", MainMenuPopup::CharacterUnlockedJenny},
                  {"CharacterUnlockedRirerEro", MainMenuPopup::CharacterUnlockedRirerEro},
                  {"CharacterUnlockedGymmy", MainMenuPopup::CharacterUnlockedGymmy},
                  {"CharacterUnlockedJudy", MainMenuPopup::CharacterUnlockedJudy},
                  {"Challenge30Start", MainMenuPopup::Challenge30Start},
                  {"Challenge30Success", MainMenuPopup::Challenge30Success},
                  {"Challenge30Fail", MainMenuPopup::Challenge30Fail})
