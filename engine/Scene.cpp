/*
 * Builds scenes, swaps the active one, and creates, moves and destroys the objects they own. A
 * load request only queues a name; ProcessPendingLoads later builds that scene detached with
 * BuildScene and passes it to Activate, which unloads the old scene before waking the new one.
 * LoadSceneImmediate takes the same two steps without the queue. A scene owns its objects,
 * children included, in one flat list and keeps a second list of plain pointers to its roots. The
 * active scene, the queue and the lists of destroyed items sit in RuntimeState, while builders,
 * hooks and the loaded event are process-wide statics.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/detail/RuntimeState.h"

namespace engine {
namespace {

// A function-local static is built on first use, so builders can be registered during static
// initialisation of another source file. Reset leaves this map and the first-load hooks alone, so
// both carry over to the next runtime.
std::map<std::string, std::function<void(Scene&)>>& Builders() {
    static std::map<std::string, std::function<void(Scene&)>> b;
    return b;
}
std::vector<std::function<void()>>& FirstLoadHooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
Event<Scene&>& LoadedEvent() {
    static Event<Scene&> e;
    return e;
}

// Builds scene `name` detached; throws ContentError.
std::unique_ptr<Scene> BuildScene(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    // While the scene isn't live, CreateObject skips AttachTree, so objects made by a builder wait
    // for Activate.
    scene->SetLive(false);
    if (auto it = Builders().find(name); it != Builders().end()) {
        it->second(*scene);
        return scene;
    }
    // Builders are matched first, so this limits only names that lead to a file: "a/b" is refused
    // before a path is made from it.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        throw ContentError("bad scene name \"" + name + "\"");
    std::string file = SceneFilePath(name);
    auto doc = LoadContentFile(file);
    LoadedTree tree = BuildTree(*doc, file);
    // Moving the owning pointers doesn't move the objects, so the raw pointers in tree.roots still
    // hold for the next loop.
    for (auto& o : tree.objects) scene->TakeOwnership(std::move(o));
    for (GameObject* r : tree.roots) scene->AddRoot(*r);
    return scene;
}

void Activate(std::unique_ptr<Scene> scene) {
    auto& rt = RuntimeState::Get();
    // The old scene is still the active one while its destroy callbacks run, so ActiveScene()
    // called from them finds it.
    if (rt.activeScene) rt.activeScene->UnloadAll();
    rt.activeScene = std::move(scene);
    Scene& s = *rt.activeScene;
    s.SetLive(true);
    // Attaching can run component code that changes the root list, so the loop walks a copy and
    // skips roots that were destroyed or attached in the meantime.
    auto roots = s.Roots();
    for (GameObject* r : roots)
        if (r->Alive() && !r->Attached()) r->AttachTree(&s);
    LoadedEvent().Invoke(s);
    if (!rt.firstSceneLoaded) {
        // Set before the hooks run, so a hook that loads a scene at once doesn't start the hooks
        // again.
        rt.firstSceneLoaded = true;
        for (auto& hook : FirstLoadHooks()) hook();
    }
}

}  // namespace

// ---- Scene --------------------------------------------------------------------------------

Scene::Scene(std::string name) : _name(std::move(name)) {}

// Doesn't call UnloadAll, so that has to run first, as in Activate, if components are to finish
// their destruction in order.
Scene::~Scene() = default;

GameObject* Scene::CreateObject(const std::string& name) {
    auto owned = std::make_unique<GameObject>(name);
    GameObject* o = owned.get();
    TakeOwnership(std::move(owned));
    AddRoot(*o);
    if (_live) o->AttachTree(this);
    return o;
}

// For "/Root/Child/Leaf" the leading slash is dropped, "Root" is matched against the roots and
// "Child/Leaf" goes to Transform::Find. Roots may share a name: if one lacks the rest of the path,
// the search goes on with the next.
GameObject* Scene::Find(std::string_view path) const {
    if (!path.empty() && path[0] == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : _roots) {
        if (!r->Alive() || r->Name() != first) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->Transform().Find(path.substr(slash + 1)); t && t->GameObject().Alive())
            return &t->GameObject();
    }
    return nullptr;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.Alive()) return;
        visit(o);
        // Copied, like the root list below, so that visit can add or remove entries without
        // upsetting the loops.
        auto children = o.Transform().Children();
        for (Transform* c : children) walk(c->GameObject());
    };
    auto roots = _roots;
    for (GameObject* r : roots) walk(*r);
}

void Scene::TakeOwnership(std::unique_ptr<GameObject> object) {
    object->SetSceneRecursive(this);
    _objects.push_back(std::move(object));
}

// Returns null if this scene doesn't own the object. The root list isn't touched, so a root needs
// RemoveRoot as well.
std::unique_ptr<GameObject> Scene::ReleaseOwnership(GameObject& object) {
    for (auto it = _objects.begin(); it != _objects.end(); ++it) {
        if (it->get() == &object) {
            auto owned = std::move(*it);
            _objects.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void Scene::AddRoot(GameObject& object) {
    if (std::find(_roots.begin(), _roots.end(), &object) == _roots.end()) _roots.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object) { _roots.erase(std::remove(_roots.begin(), _roots.end(), &object), _roots.end()); }

int Scene::RootIndexOf(const GameObject& object) const {
    auto it = std::find(_roots.begin(), _roots.end(), &object);
    return it == _roots.end() ? -1 : static_cast<int>(it - _roots.begin());
}

// The index counts positions after the object has been taken out. With roots A, B, C, moving A to
// 2 leaves B, C, and inserting at 2 gives B, C, A. Out-of-range values are clamped to the ends.
void Scene::SetRootIndex(GameObject& object, int index) {
    RemoveRoot(object);
    index = std::clamp(index, 0, static_cast<int>(_roots.size()));
    _roots.insert(_roots.begin() + index, &object);
}

// Prunes only the owning list, so a dead root must have left _roots before this frees it.
void Scene::DeleteDestroyed() {
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return !o->Alive(); }),
                   _objects.end());
}

void Scene::UnloadAll() {
    auto roots = _roots;
    for (GameObject* r : roots) r->MarkDestroyed();
    // Callbacks first (they may touch other objects of the scene), then free everything.
    // Objects and components of other scenes destroyed this frame stay queued.
    auto& rt = RuntimeState::Get();
    auto ours = [this](GameObject* o) { return o->GetScene() == this; };
    std::vector<Component*> comps;
    std::vector<GameObject*> objects;
    auto& dc = rt.destroyedComponents;
    // Entries to keep move to the front and this scene's to the back, both in queue order:
    // unloading scene A with a1, b1, a2 queued leaves b1 and takes a1, a2. A component without an
    // object stays queued.
    auto cIt = std::stable_partition(dc.begin(), dc.end(), [&](Component* c) {
        return !(c->HasObject() && ours(&c->GameObject()));
    });
    comps.assign(cIt, dc.end());
    dc.erase(cIt, dc.end());
    auto& dobj = rt.destroyedObjects;
    auto oIt = std::stable_partition(dobj.begin(), dobj.end(), [&](GameObject* o) { return !ours(o); });
    objects.assign(oIt, dobj.end());
    dobj.erase(oIt, dobj.end());
    // Works on local lists already cut from the runtime's queues, because these callbacks may
    // destroy more and so change the queues. An exception from one component is logged and the
    // rest still finish.
    for (Component* c : comps) {
        try {
            c->FinishDestroy();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    for (GameObject* o : objects) o->FinishDestroy();
    // Destroying a coroutine frame runs the destructors of its locals, which may refer to scene
    // objects, so this comes before _objects is cleared. The handle is nulled first so that the
    // frame can't be destroyed twice.
    for (auto& t : rt.droppedTasks)
        if (t->frame) std::exchange(t->frame, nullptr).destroy();
    rt.droppedTasks.clear();
    _roots.clear();
    _objects.clear();
}

// ---- SceneManager -------------------------------------------------------------------------

void SceneManager::LoadScene(const std::string& name) {
    auto& rt = RuntimeState::Get();
    // Callers may still hold these operations, so they are flagged before the queue forgets them.
    // Of several LoadScene calls made before the queue is processed, the last one counts.
    for (auto& p : rt.pendingLoads)
        if (p.operation) p.operation->cancelled = true;  // a synchronous load wins
    rt.pendingLoads.clear();
    rt.pendingLoads.push_back(PendingLoad{name, nullptr});
}

// Only queues the request and reports a fixed 0.9 until activation. The scene is built in
// ProcessPendingLoads, so a bad name shows up there and not here.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    op->progress = 0.9f;
    RuntimeState::Get().pendingLoads.push_back(PendingLoad{name, op});
    return op;
}

void SceneManager::ReloadScene() { LoadScene(ActiveSceneName()); }

bool SceneManager::LoadSceneImmediate(const std::string& name) {
    try {
        // BuildScene finishes before Activate starts, so a scene that can't be built leaves the
        // active one untouched.
        Activate(BuildScene(name));
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Scene '") + name + "' couldn't be loaded: " + e.what());
        return false;
    }
}

Scene& SceneManager::ActiveScene() {
    auto& rt = RuntimeState::Get();
    // Created on demand, so callers get a valid, live scene even before the first load.
    if (!rt.activeScene) rt.activeScene = std::make_unique<Scene>("");
    return *rt.activeScene;
}

const std::string& SceneManager::ActiveSceneName() { return ActiveScene().Name(); }

Scene& SceneManager::PersistentScene() {
    auto& rt = RuntimeState::Get();
    if (!rt.persistentScene) rt.persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
    return *rt.persistentScene;
}

bool SceneManager::HasPendingLoad() { return !RuntimeState::Get().pendingLoads.empty(); }

void SceneManager::RegisterSceneBuilder(const std::string& name, std::function<void(Scene&)> build) {
    Builders()[name] = std::move(build);
}

bool SceneManager::SceneExists(const std::string& name) {
    if (Builders().count(name)) return true;
    std::error_code ec;
    // With the error_code overload a file system error gives false instead of an exception.
    return std::filesystem::exists(SceneFilePath(name), ec);
}

Event<Scene&>& SceneManager::SceneLoaded() { return LoadedEvent(); }

// A hook added after the first scene has loaded waits until Reset clears the flag and another
// scene loads.
void SceneManager::AfterFirstSceneLoad(std::function<void()> hook) { FirstLoadHooks().push_back(std::move(hook)); }

void SceneManager::ProcessPendingLoads() {
    auto& rt = RuntimeState::Get();
    // Activate the first pending load that may activate; later ones wait for a later frame.
    for (size_t i = 0; i < rt.pendingLoads.size(); ++i) {
        PendingLoad& p = rt.pendingLoads[i];
        if (p.operation && p.operation->cancelled) {
            rt.pendingLoads.erase(rt.pendingLoads.begin() + static_cast<long>(i));
            // The next entry has moved into slot i. At i = 0 the unsigned index wraps round and
            // the loop's ++i brings it back to 0.
            --i;
            continue;
        }
        // A held load doesn't block the queue: with A held and B free, B activates now and A stays
        // pending.
        if (p.operation && !p.operation->allowSceneActivation) continue;
        // Taken out of the queue before anything is built, because code run by Activate may call
        // LoadScene, which clears the queue and would leave p dangling.
        PendingLoad load = std::move(p);
        rt.pendingLoads.erase(rt.pendingLoads.begin() + static_cast<long>(i));
        std::unique_ptr<Scene> scene;
        try {
            scene = BuildScene(load.name);
        } catch (const std::exception& e) {
            Log::Error(std::string("Scene '") + load.name + "' couldn't be loaded: " + e.what());
            // After a failure isDone stays false and completed isn't raised, so code that polls
            // the operation must check cancelled too.
            if (load.operation) load.operation->cancelled = true;
            return;
        }
        Activate(std::move(scene));
        // Signalled after Activate, so listeners already find the new scene active.
        if (load.operation) {
            load.operation->progress = 1.0f;
            load.operation->isDone = true;
            load.operation->completed.Invoke(*load.operation);
        }
        return;
    }
}

// Clearing firstSceneLoaded makes the registered hooks run again after the next load. The scenes
// themselves are not unloaded here.
void SceneManager::Reset() {
    auto& rt = RuntimeState::Get();
    rt.pendingLoads.clear();
    rt.firstSceneLoaded = false;
    LoadedEvent().Clear();  // systems subscribe again when the next runtime installs them
}

// ---- Object operations --------------------------------------------------------------------

void Destroy(GameObject* object) {
    // Only marks the object; the memory is freed later by DeleteDestroyed or UnloadAll. Null and
    // already destroyed objects are ignored, so a second call does nothing.
    if (object && object->Alive()) object->MarkDestroyed();
}

void Destroy(Component* component) {
    if (component && component->Alive()) {
        component->StopAllCoroutines();
        component->MarkDestroyed();
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->Alive()) return;
    // Called on a child, this moves the whole tree it belongs to.
    GameObject* root = &object->Transform().Root()->GameObject();
    Scene& persistent = SceneManager::PersistentScene();
    if (root->GetScene() == &persistent) return;
    // The old scene must be read before MoveToScene changes it, or its root list would keep the
    // object.
    if (Scene* from = root->GetScene()) from->RemoveRoot(*root);
    root->MoveToScene(&persistent);
    persistent.AddRoot(*root);
}

namespace {
GameObject* AttachClone(LoadedTree tree, Transform* parent) {
    GameObject* root = tree.roots.front();
    Scene* scene = parent ? parent->GameObject().GetScene() : &SceneManager::ActiveScene();
    // The scene takes ownership and the parent is set before AttachTree, so component code run by
    // it sees the clone in its final place.
    for (auto& o : tree.objects) scene->TakeOwnership(std::move(o));
    if (parent) root->Transform().SetParent(parent, false);
    else scene->AddRoot(*root);
    // Under a parent that isn't attached yet, the clone stays unattached too.
    if (parent && !parent->GameObject().Attached()) return root;
    root->AttachTree(scene);
    return root;
}
}  // namespace

GameObject* Instantiate(GameObject& original, Transform* parent) {
    return AttachClone(CloneTree(original), parent);
}

GameObject* Instantiate(GameObject& original, Vector3 position, Transform* parent) {
    LoadedTree tree = CloneTree(original);
    GameObject* root = tree.roots.front();
    // Set once before attaching, so component code run by AttachTree doesn't see the original's
    // position, and again afterwards as a world position, since under a parent the local one
    // differs. With an unscaled, unrotated parent at x = 10 and position x = 12, the local x ends
    // as 2.
    root->Transform().SetLocalPosition(position);
    GameObject* r = AttachClone(std::move(tree), parent);
    r->Transform().SetPosition(position);
    return r;
}

// Returns null after logging if the template can't be built or attached, so callers must check the
// result.
GameObject* InstantiateTemplate(const std::string& name, Transform* parent) {
    try {
        return AttachClone(BuildTemplate(name), parent);
    } catch (const std::exception& e) {
        Log::Error(std::string("Template '") + name + "' couldn't be instantiated: " + e.what());
        return nullptr;
    }
}

GameObject* FindGameObject(std::string_view name) {
    GameObject* found = nullptr;
    auto look = [&](Scene& s) {
        s.ForEachObject([&](GameObject& o) {
            // ForEachObject can't be stopped early, so the test on found keeps the first match.
            if (!found && o.ActiveInHierarchy() && o.Name() == name) found = &o;
        });
    };
    look(SceneManager::ActiveScene());
    if (!found) look(SceneManager::PersistentScene());
    return found;
}

}  // namespace engine
