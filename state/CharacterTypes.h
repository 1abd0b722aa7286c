#pragma once
// The wardrobe characters and categories. Their member names are part of saved keys and
// analytics events, so ToString gives them letter for letter (a value without a member gives
// its number).
#include <string>

#include "engine/Fields.h"

enum class Characters : int {
    Lily = 1,
    DrWorry = 2,
    Jenny = 5,
};

enum class Categories : int {
    Shirts = 0,
    Pants = 1,
    Shoes = 2,
    Hats = 3,
    Hairs = 4,
    Costumes = 5,
};

inline std::string ToString(Characters character) {
    switch (character) {
        case Characters::Lily: return "Lily";
        case Characters::DrWorry: return "DrWorry";
        case Characters::Jenny: return "Jenny";
    }
    return std::to_string(static_cast<int>(character));
}

inline std::string ToString(Categories category) {
    switch (category) {
        case Categories::Shirts: return "Shirts";
        case Categories::Pants: return "Pants";
        case Categories::Shoes: return "Shoes";
        case Categories::Hats: return "Hats";
        case Categories::Hairs: return "Hairs";
        case Categories::Costumes: return "Costumes";
    }
    return std::to_string(static_cast<int>(category));
}

// Member names for content files (dictionary keys, item tables).
ZERBIN_ENUM_NAMES(Characters, {"Lily", Characters::Lily}, {"DrWorry", Characters::DrWorry},
                  {"Jenny", Characters::Jenny})
ZERBIN_ENUM_NAMES(Categories, {"Shirts", Categories::Shirts}, {"Pants", Categories::Pants},
                  {"Shoes", Categories::Shoes}, {"Hats", Categories::Hats}, {"Hairs", Categories::Hairs},
                  {"Costumes", Categories::Costumes})
