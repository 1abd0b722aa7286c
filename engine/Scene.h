#pragma once
// Scenes and scene loading.
//
// LoadScene(name) replaces the active scene after the current frame: the caller's remaining
// steps run first. LoadSceneAsync(name) prepares the scene and returns an operation whose
// activation is held until allowSceneActivation is set; the scene then replaces the active one
// at the end of that frame. A synchronous load requested while a held asynchronous load is
// pending wins: the held operation is cancelled and never activates. ReloadScene rebuilds the
// active scene from content, so every counter and flag starts again.
//
// Switching scenes: the old scene's objects get OnDisable and OnDestroy, then the new scene's
// objects get Awake and OnEnable (in file order, parents before children), the sceneLoaded
// event runs, and Start follows at the beginning of the next frame. A scene that fails to load
// is logged as an error and the active scene stays.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<GameObject*>& Roots() const { return _roots; }

    // A new, active root object (Awake runs at once for components added later).
    GameObject* CreateObject(const std::string& name);
    // An object by path of names: "/Root/Child" or "Root/Child".
    GameObject* Find(std::string_view path) const;
    // Visits every live object depth first in file order.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    template <class T>
    T* FindComponent(bool includeInactive = true) const {
        T* found = nullptr;
        ForEachObject([&](GameObject& o) {
            if (!found && (includeInactive || o.ActiveInHierarchy())) found = o.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = true) const {
        std::vector<T*> out;
        ForEachObject([&](GameObject& o) {
            if (includeInactive || o.ActiveInHierarchy())
                for (T* c : o.GetComponents<T>()) out.push_back(c);
        });
        return out;
    }

    // Ownership (engine-internal).
    void TakeOwnership(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseOwnership(GameObject& object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    int RootIndexOf(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);
    void DeleteDestroyed();
    void UnloadAll();  // OnDisable/OnDestroy for everything, then delete
    int ObjectCount() const { return static_cast<int>(_objects.size()); }
    // A scene being built is not live: its objects wake when it is activated.
    bool Live() const { return _live; }
    void SetLive(bool live) { _live = live; }

private:
    std::string _name;
    bool _live = true;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
};

struct AsyncOperation {
    std::string sceneName;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool cancelled = false;
    float progress = 0;
    Event<AsyncOperation&> completed;
};

class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static void ReloadScene();
    // Loads `name` now, replacing the active scene immediately (start-up and tests).
    static bool LoadSceneImmediate(const std::string& name);
    static Scene& ActiveScene();
    static const std::string& ActiveSceneName();
    static Scene& PersistentScene();
    static bool HasPendingLoad();

    // Scenes can be defined in code (tests, generated scenes); they take precedence over
    // content files of the same name.
    static void RegisterSceneBuilder(const std::string& name, std::function<void(Scene&)> build);
    static bool SceneExists(const std::string& name);

    // Raised after a scene has been activated and its objects have woken.
    static Event<Scene&>& SceneLoaded();
    // Runs `hook` once per run, after the first scene has loaded.
    static void AfterFirstSceneLoad(std::function<void()> hook);

    // Engine-internal: activates pending loads at the end of a frame.
    static void ProcessPendingLoads();
    static void Reset();
};

// Object operations.
void Destroy(GameObject* object);
void Destroy(Component* component);
inline void Destroy(GameObject& object) { Destroy(&object); }
// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject* object);
// Copies an object tree: components with their field values, children, active flags.
// References inside the tree point at the copies; listeners added at run time are not copied.
GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject& original, Vector3 position, Transform* parent = nullptr);
// A template (content/templates/NAME.yaml) instantiated under `parent` (nullptr: scene root).
GameObject* InstantiateTemplate(const std::string& name, Transform* parent = nullptr);
// The first component of type T in the active or persistent scene.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    if (T* t = SceneManager::ActiveScene().FindComponent<T>(includeInactive)) return t;
    return SceneManager::PersistentScene().FindComponent<T>(includeInactive);
}
GameObject* FindGameObject(std::string_view name);  // by name, active objects only

}  // namespace engine
