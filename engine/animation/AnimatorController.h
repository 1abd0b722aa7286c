#pragma once
// An animator controller asset: layers of named states, each playing one clip. Loaded by name
// from content/animators/NAME.yaml:
//
//   states:                      # the base layer ("Base Layer")
//     - name: lily_idle          # state name; its clip has the same name unless `clip` says
//       length: 2.0              # clip length in seconds (required)
//       loop: true               # default false: the state holds its last frame
//       speed: 1                 # state speed, multiplied with the animator's (default 1)
//       next: lily_wave          # state that follows when a non-looping clip ends (optional)
//       events:
//         - { time: 0.5, function: OnStep, argument: 2 }
//   defaultState: lily_idle      # default: the first state
//   layers:                      # further layers, each with name, states, defaultState
//     - name: Face
//       states: [...]
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into the controller's clips
    float speed = 1;
    std::string next;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;  // index into states; -1 when the layer has none
};

class AnimatorController {
public:
    static std::shared_ptr<AnimatorController> LoadAsset(const std::string& name);
    explicit AnimatorController(std::string name = {}) : _name(std::move(name)) {}

    // Building in code: adds a state with its own clip to `layer` (made when missing).
    AnimatorState& AddState(const std::string& stateName, float clipLength, bool loop = false,
                            int layer = 0, const std::string& clipName = {});
    void SetDefaultState(int layer, const std::string& stateName);
    void AddEvent(const std::string& stateName, AnimationEvent event);

    const std::string& Name() const { return _name; }
    // Every clip of every state, layer by layer in state order (names may repeat).
    const std::vector<AnimationClip>& AnimationClips() const { return _clips; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // The state index of `stateName` on `layer`, or -1.
    int FindState(int layer, const std::string& stateName) const;
    const AnimationClip& ClipOf(const AnimatorState& state) const;

private:
    std::string _name;
    std::vector<AnimatorLayer> _layers;
    std::vector<AnimationClip> _clips;
};

}  // namespace engine
