#pragma once
// Plays the states of an animator controller, one per layer, on game time: it advances after
// LateUpdate by deltaTime × speed × state speed (so it stands still at time scale 0, unless
// its update mode is UnscaledTime), and stands still while disabled, keeping its state.
// Animation events call methods by name on the components of its object as their time is
// crossed, in either direction. Content fields:
//   controller: lily_standard    # animator controller asset
//   speed: 1
//   updateMode: Normal           # or UnscaledTime
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

struct AnimatorStateInfo {
    std::string name;          // "" when the layer plays nothing
    float length = 0;          // clip length in seconds
    float normalizedTime = 0;  // time in the state / length (whole part = completed loops)
    float speed = 1;           // the state's own speed
    bool loop = false;
    bool IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public Component {
    ZERBIN_COMPONENT(Animator)
public:
    // Play from the current time when the state already plays, else from its start.
    static constexpr float KEEP_TIME = -std::numeric_limits<float>::infinity();

    std::shared_ptr<AnimatorController> RuntimeAnimatorController() const { return _controller; }
    // A different controller restarts every layer in its default state; the same one again
    // changes nothing. Null stops everything.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // Plays `stateName` on `layer` (-1: the first layer that has it) from `normalizedTime`.
    // An empty name requests no state: the current one keeps playing. An unknown name is
    // logged as a warning and changes nothing. Answers whether a state was started.
    bool Play(const std::string& stateName, int layer = -1, float normalizedTime = KEEP_TIME);

    // What plays, for queries and checks.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::string CurrentStateName(int layer = 0) const;
    // True when some layer plays `stateName`.
    bool IsPlaying(const std::string& stateName) const;
    int LayerCount() const { return static_cast<int>(_layers.size()); }

    // Advances by `seconds` of animator time (the Animator phase calls it every frame).
    void Advance(float seconds);

    void Awake() override;
    void Fields(FieldVisitor& f) override;

private:
    struct LayerState {
        int state = -1;    // index into the controller layer's states
        float time = 0;    // seconds into the state's clip (unbounded, may be negative)
        bool fresh = true; // events at exactly the start time still to fire
    };
    void Restart();
    void Enter(int layer, int state, float normalizedTime);
    void AdvanceLayer(int layer, float seconds);
    // Answers false when an event changed what plays (or destroyed the animator).
    bool FireEvents(const AnimationClip& clip, float from, float to, bool inclusiveFrom);

    std::shared_ptr<AnimatorController> _controller;
    std::shared_ptr<AnimatorController> _applied;  // the controller the layers were built for
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    std::vector<LayerState> _layers;
    unsigned _generation = 0;  // bumped whenever a state is entered or the controller swapped
};

}  // namespace engine

ZERBIN_ENUM_NAMES(engine::AnimatorUpdateMode, {"Normal", engine::AnimatorUpdateMode::Normal},
                  {"UnscaledTime", engine::AnimatorUpdateMode::UnscaledTime})
