#pragma once
// A character of the wardrobe: whether it is unlocked, and its items shown, worn and bought.
#include <string>

#include "state/IWearable.h"

class ICharacter {
public:
    virtual ~ICharacter() = default;
    virtual bool IsUnlocked() = 0;
    // Shows the item on the view; nothing is stored.
    virtual void SetItem(const IWearable& item) = 0;
    // Shows the stored current item of each of the view's categories.
    virtual void SetCurrentItems() = 0;
    // Marks the costume's parts bought.
    virtual void BuyCostume(const std::string& costume) = 0;
    // Stores the costume's parts as the current items of their categories.
    virtual void SetCostumeItems(const std::string& costume) = 0;
};
