/*
 * Drives one animator on behalf of the character classes. Each play goes through Prepare, which
 * records the mode and sets speed and controller before a state is started. Follow-up steps, such
 * as the return after a single play or the next random pick, are scheduled with WaitAndDo. The
 * shared _animType links the two: a standard play sets it to Standard, and a random step that
 * wakes later sees this and stops.
 */
#include "characters/anim/CharacterAnimController.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "foundation/helpers/ExtensionMethods.h"

ZERBIN_REGISTER_COMPONENT(CharacterAnimController)

namespace {

// Seconds to whole milliseconds in single precision, truncated toward zero; values that no
// int holds are clamped rather than overflowing.
int ToMilliseconds(float seconds) {
    // For example, 0.5 seconds gives 500, and 1.2345 seconds gives 1234 because the fraction is
    // dropped.
    const float ms = seconds * 1000.0f;
    // NaN must go first: it fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(ms)) return 0;
    // The largest int rounds up to 2147483648 as a float, so the test needs >= to keep that value
    // from the cast.
    if (ms >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (ms <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(ms);
}

}  // namespace

engine::Animator& CharacterAnimController::Prepare(AnimType type, const Controller& controller, float speed) {
    engine::Animator& animator = *_animator;  // a missing animator is a content error: throws
    _animType = type;
    animator.SetSpeed(speed);
    animator.SetRuntimeAnimatorController(controller);
    return animator;
}

void CharacterAnimController::PlayStandardAnim(const Controller& controller, const std::string& animName,
                                               float speed) {
    engine::Animator& animator = Prepare(AnimType::Standard, controller, speed);
    if (!animName.empty()) animator.Play(animName, -1);
}

int CharacterAnimController::PlayAndGetLength(const Controller& controller, const std::string& animName, float speed,
                                              float nomalizedTime) {
    engine::Animator& animator = Prepare(AnimType::Standard, controller, speed);
    // Read back from the animator, so the clips searched are those of the controller it really
    // holds.
    const Controller current = animator.RuntimeAnimatorController();
    if (!current || current->AnimationClips().empty()) {
        engine::Log::Warning("CharacterAnimController on \"" + GameObject().Path() + "\": controller \"" +
                             (current ? current->Name() : std::string("(none)")) + "\" has no clips; \"" +
                             animName + "\" is not played and lasts 0 ms");
        return 0;
    }
    const auto& clips = current->AnimationClips();
    // Starts from the first clip and lets each match replace it, with no early exit. With clips a
    // (1 s), b (2 s) and b (3 s), the name b answers 3000 and an unknown name answers 1000.
    const engine::AnimationClip* candidate = &clips.front();
    for (const auto& clip : clips)
        if (clip.name == animName) candidate = &clip;
    const float length = candidate->length;  // read before playing: events may swap the controller
    if (!animName.empty()) animator.Play(animName, -1, nomalizedTime);
    return ToMilliseconds(length);
}

void CharacterAnimController::PlayAnimOnce(const Controller& controller, const std::string& animName,
                                           const Controller& fallbackController, const std::string& fallbackAnimName) {
    // Must be read before PlayAndGetLength, which replaces the animator's controller; afterwards
    // the previous one could no longer be found here.
    Controller fallback = fallbackController ? fallbackController : _animator->RuntimeAnimatorController();
    const int length = PlayAndGetLength(controller, animName, 1, 0);
    // Turns the whole milliseconds back into seconds, so 1234 waits 1.234. A controller without
    // clips gives a wait of 0, and the fallback is still scheduled.
    ExtensionMethods::WaitAndDo(this, static_cast<float>(length) / 1000.0f,
                                [this, fallback = std::move(fallback), fallbackAnimName] {
                                    PlayStandardAnim(fallback, fallbackAnimName, 1);
                                });
}

void CharacterAnimController::PlayRandomAnim(const Controller& controller, const std::vector<std::string>& animNames,
                                             float speed) {
    Prepare(AnimType::Random, controller, speed);
    // An empty list must not reach the random step, which would have no valid index to pick.
    if (!animNames.empty()) PlayRandomRecursive(animNames);
}

void CharacterAnimController::PlayRandomRecursive(const std::vector<std::string>& animNames) {
    if (_animType != AnimType::Random) return;  // a later play call has taken over
    engine::Animator& animator = *_animator;
    // The size is passed as the upper end and the result is used directly as an index, so this
    // relies on Range leaving that end out.
    const int index = engine::Random::Range(0, static_cast<int>(animNames.size()));
    animator.Play(animNames[static_cast<std::size_t>(index)], -1);
    const float length = animator.GetCurrentAnimatorStateInfo(0).length;
    // The lambda carries its own copy of the names, since the reference may not outlive this call.
    ExtensionMethods::WaitAndDo(this, length, [this, animNames] { PlayRandomRecursive(animNames); });
}

void CharacterAnimController::EnableAnimator() { _animator->SetEnabled(true); }

void CharacterAnimController::DisableAnimator() { _animator->SetEnabled(false); }

void CharacterAnimController::Fields(engine::FieldVisitor& f) { f("_animator", _animator); }
