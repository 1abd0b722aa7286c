#pragma once
// What the input components give their object when they are set up, so that a scene only has to
// name the component: a trigger box collider where the object has no collider (fitted to the
// object's sprite when it has one, else 1 x 1) and, for the components that relay contacts, a
// kinematic 2D body where it has none. Components apply it when they wake.
namespace engine {
class GameObject;
}

class ToolkitSetup {
public:
    static void EnsureTriggerBox(engine::GameObject& object);
    static void EnsureKinematicBody(engine::GameObject& object);
};
