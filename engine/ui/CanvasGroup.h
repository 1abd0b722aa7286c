#pragma once
// Fades and switches a user-interface subtree: alpha multiplies the drawn colour of every
// element below; interactable false makes every widget below non-interactable; blocksRaycasts
// false lets the pointer pass through every element below. Groups nest: values combine with
// every enabled group among the element's ancestors up to one that ignores its parent groups.
#include <algorithm>

#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
    ZERBIN_COMPONENT(CanvasGroup)
public:
    float Alpha() const { return std::clamp(_alpha, 0.0f, 1.0f); }
    void SetAlpha(float alpha);  // clamped to [0, 1]
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // Combined values of the groups that govern `object` (1 / true without any group).
    static float GroupAlpha(const engine::GameObject& object);
    static bool GroupsAllowInteraction(const engine::GameObject& object);
    static bool GroupsBlockRaycasts(const engine::GameObject& object);

    void Fields(FieldVisitor& f) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
