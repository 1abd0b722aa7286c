/*
 * Ties a named object to one embedded transform and the components it owns, and finds components
 * by type across the tree. Lookups test with dynamic_cast, so a base class matches too, and skip
 * components that are no longer alive; the child searches go depth first from the object itself.
 * The active state is cached, so a change of parent or attachment must pass through the
 * engine-internal methods to refresh it.
 */
#pragma once
// A scene object: name, tag, layer, active flag, transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject : public Living {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    // The cached flag can stay set from MarkDestroyed until FinishDestroy, hence the extra Alive
    // test.
    bool ActiveInHierarchy() const { return _activeInHierarchy && Alive(); }
    void SetActive(bool active);

    engine::Transform& Transform() { return _transform; }
    const engine::Transform& Transform() const { return _transform; }
    Scene* GetScene() const { return _scene; }
    // The path of names from the scene root ("/Root/Child").
    std::string Path() const;

    template <class T>
    T* GetComponent() const {
        // Components sit in the order they were added, so the earliest live match wins; no match
        // gives null.
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // An inactive object is passed over, but the search still descends into its children.
        if (includeInactive || ActiveInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (auto* child : _transform.Children())
            if (T* t = child->GameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        // Starts at this object and ignores the active state, unlike the child searches.
        for (engine::Transform* t = &_transform; t; t = t->Parent())
            if (T* c = t->GameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        // The overload returns the pointer it was handed, which is known to be a T, so no
        // dynamic_cast is needed.
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Engine-internal.
    void HierarchyChanged();
    void MoveToScene(Scene* scene);
    // Rewrites the scene pointers alone; ownership moves in MoveToScene.
    void SetSceneRecursive(Scene* scene);
    void AttachTree(Scene* scene);  // first attachment after loading: callbacks begin
    void MarkDestroyed();
    void FinishDestroy();
    void RemoveDestroyedComponents();
    bool Attached() const { return _attached; }

private:
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (includeInactive || ActiveInHierarchy())
            for (T* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : _transform.Children())
            child->GameObject().CollectInChildren<T>(out, includeInactive);
    }
    void RefreshActive();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    // Written by RefreshActive and FinishDestroy; starts false so that becoming active after
    // attachment counts as a change.
    bool _activeInHierarchy = false;
    bool _attached = false;
    bool _destroyFinished = false;
    Scene* _scene = nullptr;
    engine::Transform _transform{*this};
    // Declared after _transform, so components are destroyed first, while the transform still
    // exists.
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
