#pragma once
// The characters' houses on the main menu: a locked or unlocked look of each character and
// house, and for a character still to unlock a progress bar with "reached / unlock level".
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

class HomeObjects : public engine::Component {
    ZERBIN_COMPONENT(HomeObjects)
public:
    static constexpr const char* CLIP_PROPERTY = "_ClipUvLeft";
    // The bar's clip value: 0.728 with nothing reached, 0.82 at the unlock level.
    static float ClipValue(int reached, int unlockLevel);

    void Start() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    using Pair = std::vector<engine::Ref<engine::GameObject>>;  // [0] locked, [1] unlocked
    void CheckCharacterUnlocked(const Pair& objects, const Pair& houses, const engine::Ref<engine::SpriteRenderer>& bar,
                                int unlockLevel, const engine::Ref<engine::TextLabel>& label);

    Pair _drWorry, _drWorryHouses;
    engine::Ref<engine::SpriteRenderer> _drWorryProgressSR;
    engine::Ref<engine::TextLabel> _drWorryProgressText;
    Pair _jenny, _jennyHouses;
    engine::Ref<engine::SpriteRenderer> _jennyProgressSR;
    engine::Ref<engine::TextLabel> _jennyProgressText;
    Pair _rirerEro, _astroHouses;
    engine::Ref<engine::SpriteRenderer> _astroProgressSR;
    engine::Ref<engine::TextLabel> _astroProgressText;
    Pair _gymmy, _gymmyHouses;
    engine::Ref<engine::SpriteRenderer> _gymmyProgressSR;
    engine::Ref<engine::TextLabel> _gymmyProgressText;
    int _reachedLevel = 0;
};
