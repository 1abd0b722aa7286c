#pragma once
// The characters that only unlock with progress and have no wardrobe: RirerEro (play position
// 120), Gymmy (150) and Judy (200). Their wardrobe operations are not implemented and throw.
#include <string>

#include "characters/ICharacter.h"
#include "engine/Component.h"

class ProgressCharacter : public engine::Component, public ICharacter {
public:
    void SetItem(const IWearable& item) override;
    void SetCurrentItems() override;
    void BuyCostume(const std::string& costume) override;
    void SetCostumeItems(const std::string& costume) override;

protected:
    static bool Reached(int unlockLevel);
};

class RirerEro : public ProgressCharacter {
    ZERBIN_COMPONENT(RirerEro)
public:
    static int UnlockLevel() { return UNLOCK_LEVEL; }
    bool IsUnlocked() override { return Reached(UNLOCK_LEVEL); }

private:
    static constexpr int UNLOCK_LEVEL = 120;
};

class Gymmy : public ProgressCharacter {
    ZERBIN_COMPONENT(Gymmy)
public:
    static int UnlockLevel() { return UNLOCK_LEVEL; }
    bool IsUnlocked() override { return Reached(UNLOCK_LEVEL); }

private:
    static constexpr int UNLOCK_LEVEL = 150;
};

class Judy : public ProgressCharacter {
    ZERBIN_COMPONENT(Judy)
public:
    static int UnlockLevel() { return UNLOCK_LEVEL; }
    bool IsUnlocked() override { return Reached(UNLOCK_LEVEL); }

private:
    static constexpr int UNLOCK_LEVEL = 200;
};
