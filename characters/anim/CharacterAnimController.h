#pragma once
// Plays a character's animations. Every call first puts the given animator controller on the
// character's animator, so one animator serves many scenes, each handing in its own
// controller assets. Subclasses (one per character) add the character's standard controller,
// the animation played whenever they are enabled and shortcuts for common states.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

enum class AnimType : int { Standard = 0, Random = 1 };

ZERBIN_ENUM_NAMES(AnimType, {"Standard", AnimType::Standard}, {"Random", AnimType::Random})

class CharacterAnimController : public engine::Component {
    ZERBIN_COMPONENT(CharacterAnimController)
public:
    using Controller = std::shared_ptr<engine::AnimatorController>;

    // Sets the animator's speed and controller, then plays `animName` on any layer. An empty
    // name plays no named state: a newly set controller shows its default state. Ends a
    // running random loop.
    void PlayStandardAnim(const Controller& controller, const std::string& animName, float speed = 1);

    // As PlayStandardAnim, from `nomalizedTime`, and answers the length in whole milliseconds
    // (truncated) of the controller's clip named `animName`: the last clip of that name, or the
    // first clip when none has it. A controller without clips (or none at all) answers 0 with
    // a warning and plays nothing.
    int PlayAndGetLength(const Controller& controller, const std::string& animName, float speed = 1,
                         float nomalizedTime = 0);

    // Plays `animName` from its start, then after its clip length in game time plays
    // `fallbackAnimName` with `fallbackController` (none: the controller on the animator before
    // this call). The return is dropped when this component's object is deactivated or destroyed.
    void PlayAnimOnce(const Controller& controller, const std::string& animName,
                      const Controller& fallbackController = nullptr, const std::string& fallbackAnimName = {});

    // Loops over states picked at random from `animNames`, each for the length the animator
    // reports for it, until another play call is made. Without names only the controller and
    // speed are set.
    void PlayRandomAnim(const Controller& controller, const std::vector<std::string>& animNames, float speed = 1);

    // Switch the animator on or off (off freezes the current pose); nothing else changes.
    void EnableAnimator();
    void DisableAnimator();

    void Fields(engine::FieldVisitor& f) override;

protected:
    AnimType _animType = AnimType::Standard;

private:
    void PlayRandomRecursive(const std::vector<std::string>& animNames);
    // Sets the play mode, speed and controller on the animator (the first steps of every play).
    engine::Animator& Prepare(AnimType type, const Controller& controller, float speed);

    engine::Ref<engine::Animator> _animator;
};
