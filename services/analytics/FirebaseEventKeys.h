/*
 * Pairs each event key with the text sent for it. The enumeration gives code a checked constant,
 * and the table below it supplies the name that ToString looks up and FirebaseEventController
 * sends.
 */
#pragma once
// Analytics events named by enumeration: a member's name is the event's name.
#include <string>

#include "engine/Fields.h"

// Renaming a member together with its table entry changes the event name that analytics receives.
enum class FirebaseEventKeys {
    none = 0,
    ad_impression = 1,
    c_crosspromo_showed = 2,
    c_crosspromo_clicked = 3,
    c_open_game = 4,
    c_allow_consent = 5,
    c_StartLevel_ = 6,
    c_Rewarded_ShopClose = 7,
    c_Rewarded_Gameplay = 8,
    c_Rewarded_LevelEnd = 9,
    c_Rewarded_Global = 10,
    c_Interstitial_Watched = 11,
};

// The member's name; a value outside the enumeration gives its number, as text.
std::string ToString(FirebaseEventKeys key);

// Keep this in step with the enumeration. A member left out still compiles but is sent as its
// number: without its entry, c_open_game would go out as "4".
ZERBIN_ENUM_NAMES(FirebaseEventKeys, {"none", FirebaseEventKeys::none},
                  {"ad_impression", FirebaseEventKeys::ad_impression},
                  {"c_crosspromo_showed", FirebaseEventKeys::c_crosspromo_showed},
                  {"c_crosspromo_clicked", FirebaseEventKeys::c_crosspromo_clicked},
                  {"c_open_game", FirebaseEventKeys::c_open_game},
                  {"c_allow_consent", FirebaseEventKeys::c_allow_consent},
                  {"c_StartLevel_", FirebaseEventKeys::c_StartLevel_},
                  {"c_Rewarded_ShopClose", FirebaseEventKeys::c_Rewarded_ShopClose},
                  {"c_Rewarded_Gameplay", FirebaseEventKeys::c_Rewarded_Gameplay},
                  {"c_Rewarded_LevelEnd", FirebaseEventKeys::c_Rewarded_LevelEnd},
                  {"c_Rewarded_Global", FirebaseEventKeys::c_Rewarded_Global},
                  {"c_Interstitial_Watched", FirebaseEventKeys::c_Interstitial_Watched})
