#pragma once
// An animation clip: a name, a length in seconds, whether it loops, and the events it raises at
// times within it (each calls a method by name on the animator's object).
#include <string>
#include <vector>

#include "engine/Fields.h"

namespace engine {

struct AnimationEvent {
    float time = 0;            // seconds from the clip's start
    std::string functionName;  // method called on the components of the animator's object
    MethodArg argument;        // none, or an int, float or string
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time
};

}  // namespace engine
