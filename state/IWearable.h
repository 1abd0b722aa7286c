#pragma once
// One wearable item of the wardrobe.
#include <string>

#include "state/CharacterTypes.h"

class IWearable {
public:
    virtual ~IWearable() = default;
    virtual std::string Name() const = 0;
    virtual Characters Character() const = 0;
    virtual Categories Categorie() const = 0;
    virtual int Price() const = 0;  // in gems
    // A default item counts as owned without being bought.
    virtual bool IsDefault() const = 0;
};
