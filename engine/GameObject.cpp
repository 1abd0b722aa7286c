/*
 * Keeps an object's active state, scene and staged destruction consistent across its tree. Changes
 * to the active flag, parent or attachment end in RefreshActive, which compares the cached state
 * with the new one, fires component callbacks just on a change, then recurses into the children.
 * Destruction takes two steps: MarkDestroyed queues the tree, and FinishDestroy, called later from
 * the loop, completes it.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/detail/RuntimeState.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

std::string GameObject::Path() const {
    std::string path;
    // Walks up from this object and prepends names, so B under A gives "/B", then "/A/B".
    for (const engine::Transform* t = &_transform; t; t = t->Parent()) path = "/" + t->Name() + path;
    return path;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

void GameObject::HierarchyChanged() { RefreshActive(); }

void GameObject::RefreshActive() {
    bool parentActive = _transform.Parent() ? _transform.Parent()->GameObject()._activeInHierarchy : true;
    // An object that is not attached stays inactive whatever its flags, so activation callbacks
    // wait for AttachTree.
    bool now = _attached && Alive() && _activeSelf && parentActive;
    if (now != _activeInHierarchy) {
        _activeInHierarchy = now;
        if (now) {
            // Indexing survives callbacks that add components, which may reallocate the vector.
            for (size_t i = 0; i < _components.size(); ++i) {
                Component* c = _components[i].get();
                if (c->Alive()) c->ActivateCallbacks();
                if (!_activeInHierarchy) return;  // a callback deactivated us again
            }
        } else {
            for (auto& c : _components) {
                if (!c->Alive()) continue;
                c->StopAllCoroutines();
                c->DeactivateCallbacks();
            }
        }
    }
    // Children follow (copy: callbacks may re-parent).
    auto children = _transform.Children();
    for (auto* child : children) child->GameObject().RefreshActive();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->Attach(*this);
    _components.push_back(std::move(component));
    if (ActiveInHierarchy()) c->ActivateCallbacks();
    return c;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto* child : _transform.Children()) child->GameObject().SetSceneRecursive(scene);
}

void GameObject::MoveToScene(Scene* scene) {
    if (_scene == scene) return;
    Scene* from = _scene;
    std::vector<GameObject*> tree;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        tree.push_back(&o);
        for (auto* c : o._transform.Children()) collect(c->GameObject());
    };
    collect(*this);
    for (GameObject* o : tree) {
        // With no previous scene nothing is released, and just the scene pointer changes.
        std::unique_ptr<GameObject> owned = from ? from->ReleaseOwnership(*o) : nullptr;
        o->_scene = scene;
        if (owned && scene) scene->TakeOwnership(std::move(owned));
    }
}

void GameObject::AttachTree(Scene* scene) {
    SetSceneRecursive(scene);
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o._attached = true;
        for (auto* c : o._transform.Children()) mark(c->GameObject());
    };
    // The whole tree is marked before RefreshActive, so the first callbacks find their children
    // attached already.
    mark(*this);
    RefreshActive();
}

void GameObject::MarkDestroyed() {
    if (!Alive()) return;
    // Children are queued ahead of their parent, and the Alive check above keeps an object from
    // being queued twice.
    for (auto* child : _transform.Children()) child->GameObject().MarkDestroyed();
    for (auto& c : _components) c->MarkDestroyed();
    MarkGone();
    RuntimeState::Get().destroyedObjects.push_back(this);
}

void GameObject::FinishDestroy() {
    // A child is reached both through its own queue entry and through its parent, so the flag lets
    // the work run once.
    if (_destroyFinished) return;
    _destroyFinished = true;
    for (auto* child : _transform.Children()) child->GameObject().FinishDestroy();
    for (auto& c : _components) c->FinishDestroy();
    _activeInHierarchy = false;
}

void GameObject::RemoveDestroyedComponents() {
    _components.erase(std::remove_if(_components.begin(), _components.end(),
                                     [](const std::unique_ptr<Component>& c) { return !c->Alive(); }),
                      _components.end());
}

}  // namespace engine
