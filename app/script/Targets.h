#pragma once
// Resolves play-script targets to scene objects and points.
#include <map>
#include <string>
#include <vector>

#include "app/script/Script.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace playscript {

class TargetResolver {
public:
    // Numbers the tagged and the named objects of the newly loaded scene (depth first, file
    // order).
    void IndexTags();
    // The object a target names; throws TargetError naming the field or path and the scene.
    engine::GameObject* Resolve(const Target& target, int line) const;
    // Like Resolve, but answers nullptr for an object that is gone (for checks like inactive).
    engine::GameObject* ResolveOrGone(const Target& target, int line) const;
    // Every element a `[*]` target names, in order; gone ones as empty references.
    std::vector<engine::Ref<engine::GameObject>> Every(const Target& target, int line) const;
    // A target's point: the centre of its 2D collider in world space, else its world position.
    engine::Vector2 PointOf(const Target& target, int line) const;
    static engine::Vector2 PointOf(engine::GameObject& object);

private:
    engine::GameObject* Find(const Target& target, int line, bool allowGone) const;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> _tags;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> _names;
    // Objects found by path, so that one destroyed later reads as gone rather than missing.
    mutable std::map<std::string, engine::Ref<engine::GameObject>> _seenPaths;
};

// The active scene's level component (the component derived from the level base class).
engine::Component* FindLevelComponent();

}  // namespace playscript
