#pragma once
// Plays a state on a character's animator with an animator controller the popup holds
// (speed 1), as the character controllers do.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

inline void PlayStoreAnim(const engine::Ref<engine::Animator>& animator,
                          const std::shared_ptr<engine::AnimatorController>& controller, const std::string& state) {
    if (!animator) return;
    animator->SetSpeed(1);
    if (controller) animator->SetRuntimeAnimatorController(controller);
    animator->Play(state);
}
