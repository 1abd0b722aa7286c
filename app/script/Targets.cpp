/*
 * Turns a parsed script target into a live scene object, a list of objects or a point. Resolve and
 * ResolveOrGone both go through Find, which chooses a lookup by the target's kind; they differ
 * only in whether an object that is gone gives nullptr or a TargetError. Tags and names are looked
 * up in lists filled by IndexTags, so that has to run after a scene load and before such targets
 * are used. Fields, types, methods and paths are searched in the scenes at the moment of the call.
 */
#include "app/script/Targets.h"

#include "engine/Fields.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "shell/LevelBase.h"
#include "toolkit/IButton.h"
#include "toolkit/Toucher.h"

namespace playscript {
namespace {

std::string SceneName() { return engine::SceneManager::ActiveSceneName(); }

// Goes down one level per name, so children {"Panel", "Close"} need a child Panel of `o` and a
// child Close of that. Of siblings with the same name the first wins. The error names the object
// where the walk stopped, not the one where it began.
engine::GameObject* Descend(engine::GameObject* o, const std::vector<std::string>& children, const Target& t,
                            int line) {
    for (const auto& name : children) {
        engine::Transform* next = nullptr;
        for (engine::Transform* c : o->Transform().Children())
            if (c->Name() == name) {
                next = c;
                break;
            }
        if (!next)
            throw TargetError(line, "target " + t.text + ": object " + o->Path() + " has no child \"" + name +
                                        "\" in scene " + SceneName());
        o = &next->GameObject();
    }
    return o;
}

// `count` is negative for a field that is not a list, and the three checks below make index and
// field agree. With a list of 3, [2] passes while [3] and a missing index throw; a single field
// passes only without an index. The result may be null, which Find turns into "gone" or an error.
engine::GameObject* FromField(engine::Component& component, const Target& t, int line) {
    engine::FoundField field = engine::FindField(component, t.name);
    if (!field)
        throw TargetError(line, "target " + t.text + ": " + std::string(component.TypeName()) + " has no field \"" +
                                    t.name + "\" in scene " + SceneName());
    int count = field.ops->count(field.field);
    if (t.index >= 0 && count < 0)
        throw TargetError(line, "target " + t.text + ": field \"" + t.name + "\" is not a list");
    if (t.index >= 0 && t.index >= count)
        throw TargetError(line, "target " + t.text + ": field \"" + t.name + "\" has " + std::to_string(count) +
                                    " elements");
    if (t.index < 0 && count >= 0)
        throw TargetError(line, "target " + t.text + ": field \"" + t.name + "\" is a list; give an index");
    return field.ops->object(field.field, t.index);
}

// Whether `event` has a content call of `type`.`method`.
bool Calls(const std::vector<engine::PersistentCall>& calls, const std::string& type, const std::string& method) {
    for (const auto& c : calls) {
        engine::GameObject* target = c.target.Get();
        if (!target || c.method != method) continue;
        // A call holds its target object, not a component, so the type is checked by looking for a
        // live component with that type name on the object.
        for (auto& comp : target->Components())
            if (comp->Alive() && comp->TypeName() == type) return true;
    }
    return false;
}

// The first button, toggle or tap target (active scene, then persistent) whose press calls
// `type`.`method`.
engine::GameObject* FindMethodButton(const std::string& type, const std::string& method) {
    engine::GameObject* found = nullptr;
    auto look = [&](engine::Scene& s) {
        s.ForEachObject([&](engine::GameObject& o) {
            // The walk is not stopped after a match; this check makes the remaining visits do
            // nothing, so the first match in scene order is kept.
            if (found) return;
            for (auto& c : o.Components()) {
                if (!c->Alive()) continue;
                bool calls = false;
                if (auto* b = dynamic_cast<engine::Button*>(c.get())) calls = Calls(b->onClick.calls, type, method);
                else if (auto* g = dynamic_cast<engine::Toggle*>(c.get())) calls = Calls(g->onValueChanged.calls, type, method);
                else if (auto* p = dynamic_cast<IButton*>(c.get())) calls = Calls(p->onPress.calls, type, method);
                // Tested apart from the chain above, so a component that is both an IButton and a
                // Toucher still has its onRelease searched when its onPress does not match.
                if (!calls)
                    if (auto* r = dynamic_cast<Toucher*>(c.get())) calls = Calls(r->onRelease.calls, type, method);
                if (calls) {
                    found = &o;
                    return;
                }
            }
        });
    };
    look(engine::SceneManager::ActiveScene());
    if (!found) look(engine::SceneManager::PersistentScene());
    return found;
}

}  // namespace

// Takes the first live match in scene order, and the dynamic_cast accepts any class derived from
// LevelBase. The persistent scene is not searched. Without a match the result is nullptr, which
// the callers here turn into a TargetError.
engine::Component* FindLevelComponent() {
    engine::Component* found = nullptr;
    engine::SceneManager::ActiveScene().ForEachObject([&](engine::GameObject& o) {
        if (found) return;
        for (auto& c : o.Components())
            if (c->Alive() && dynamic_cast<LevelBase*>(c.get())) {
                found = c.get();
                return;
            }
    });
    return found;
}

// The lists keep references in scene order, so numbers stay put when objects are destroyed: if the
// first of three tagged objects goes, index 1 still means the second. Objects created afterwards
// are not in the lists until the next call, and objects of the persistent scene are not listed.
void TargetResolver::IndexTags() {
    _tags.clear();
    _names.clear();
    // A path found in the former scene would otherwise read as gone in the new one, where it
    // should be reported as missing.
    _seenPaths.clear();
    engine::SceneManager::ActiveScene().ForEachObject([&](engine::GameObject& o) {
        _tags[o.Tag()].emplace_back(&o);
        _names[o.Name()].emplace_back(&o);
    });
}

std::vector<engine::Ref<engine::GameObject>> TargetResolver::Every(const Target& t, int line) const {
    std::vector<engine::Ref<engine::GameObject>> out;
    if (t.kind == Target::Kind::Tag) {
        auto it = _tags.find(t.name);
        if (it == _tags.end() || it->second.empty())
            throw TargetError(line, "target " + t.text + ": scene " + SceneName() + " has no objects tagged " + t.name);
        // A copy of the whole list, in which objects destroyed since IndexTags remain as empty
        // references.
        return it->second;
    }
    engine::Component* owner = nullptr;
    if (t.kind == Target::Kind::Field) {
        owner = FindLevelComponent();
        if (!owner) throw TargetError(line, "target " + t.text + ": scene " + SceneName() + " has no level component");
    } else {
        throw TargetError(line, "target " + t.text + ": [*] is for @field and #TAG");
    }
    engine::FoundField field = engine::FindField(*owner, t.name);
    if (!field)
        throw TargetError(line, "target " + t.text + ": " + std::string(owner->TypeName()) + " has no field \"" + t.name +
                                    "\" in scene " + SceneName());
    int count = field.ops->count(field.field);
    if (count < 0) throw TargetError(line, "target " + t.text + ": field \"" + t.name + "\" is not a list");
    // An empty list field gives an empty result without an error, unlike a tag that no object
    // carries, which throws above.
    for (int i = 0; i < count; ++i) out.emplace_back(field.ops->object(field.field, i));
    return out;
}

// Field and TypeField leave the switch by `break` and share the null check and the walk to the
// children at the end. The other kinds return or throw inside their case.
engine::GameObject* TargetResolver::Find(const Target& t, int line, bool allowGone) const {
    engine::GameObject* o = nullptr;
    switch (t.kind) {
        case Target::Kind::Field: {
            engine::Component* level = FindLevelComponent();
            if (!level) throw TargetError(line, "target " + t.text + ": scene " + SceneName() + " has no level component");
            o = FromField(*level, t, line);
            break;
        }
        case Target::Kind::TypeField: {
            // Components of the type in scene order, active or not: the active scene's first.
            std::vector<engine::Component*> found;
            auto look = [&](engine::Scene& s) {
                s.ForEachObject([&](engine::GameObject& obj) {
                    for (auto& c : obj.Components())
                        if (c->Alive() && c->TypeName() == t.type) found.push_back(c.get());
                });
            };
            look(engine::SceneManager::ActiveScene());
            look(engine::SceneManager::PersistentScene());
            if (found.empty()) throw TargetError(line, "target " + t.text + ": no " + t.type + " in scene " + SceneName());
            // The index counts across both scenes: with two components in the active scene and one
            // in the persistent scene, index 2 is the persistent one and index 3 throws.
            if (static_cast<size_t>(t.typeIndex) >= found.size())
                throw TargetError(line, "target " + t.text + ": scene " + SceneName() + " has " +
                                            std::to_string(found.size()) + " " + t.type);
            o = FromField(*found[static_cast<size_t>(t.typeIndex)], t, line);
            break;
        }
        // `allowGone` makes no difference here: when no press calls the method, this throws for
        // both callers.
        case Target::Kind::Method: {
            o = FindMethodButton(t.type, t.name);
            if (!o)
                throw TargetError(line, "target " + t.text + ": no button whose press calls " + t.type + "." + t.name +
                                            " in scene " + SceneName());
            return o;
        }
        case Target::Kind::Path: {
            std::string path;
            for (auto& p : t.children) path += "/" + p;
            o = engine::SceneManager::ActiveScene().Find(path);
            if (!o) o = engine::SceneManager::PersistentScene().Find(path);
            if (o) {
                // Remembered on each successful lookup, also through Resolve, so that a later
                // ResolveOrGone can tell a destroyed object from a path that never matched. This
                // write is why the map is mutable in a const method.
                _seenPaths[path] = engine::Ref<engine::GameObject>(o);
                return o;
            }
            auto seen = _seenPaths.find(path);
            // Gone means that the path was found earlier and the reference is now empty. If the
            // object still lives but no longer sits at this path, the lookup throws as for an
            // unknown path.
            if (allowGone && seen != _seenPaths.end() && !seen->second) return nullptr;
            throw TargetError(line, "target " + t.text + ": no object at that path in scene " + SceneName());
        }
        case Target::Kind::Tag:
        case Target::Kind::Name: {
            const auto& index = t.kind == Target::Kind::Tag ? _tags : _names;
            const char* what = t.kind == Target::Kind::Tag ? " objects tagged " : " objects named ";
            auto it = index.find(t.name);
            // A name that is not in the index counts as 0, so index 0 already throws before `it`
            // is dereferenced. Destroyed objects still count, since their references stay in the
            // list.
            int count = it == index.end() ? 0 : static_cast<int>(it->second.size());
            if (t.index >= count)
                throw TargetError(line, "target " + t.text + ": scene " + SceneName() + " has " +
                                            std::to_string(count) + what + t.name);
            o = it->second[static_cast<size_t>(t.index)].Get();
            if (!o) {
                if (allowGone) return nullptr;
                throw TargetError(line, "target " + t.text + ": the object is gone");
            }
            return o;
        }
        // PointOf answers points itself before it resolves anything, so this is reached only when
        // a point is given where an object is needed.
        case Target::Kind::Point:
            throw TargetError(line, "a point is not an object: " + t.text);
    }
    if (!o) {
        if (allowGone) return nullptr;
        throw TargetError(line, "target " + t.text + ": the field refers to nothing (or the object is gone)");
    }
    // `allowGone` covers only the object the field refers to; a child missing below it throws from
    // Descend either way.
    if (!t.children.empty()) o = Descend(o, t.children, t, line);
    return o;
}

engine::GameObject* TargetResolver::Resolve(const Target& t, int line) const { return Find(t, line, false); }

engine::GameObject* TargetResolver::ResolveOrGone(const Target& t, int line) const { return Find(t, line, true); }

engine::Vector2 TargetResolver::PointOf(engine::GameObject& o) {
    if (auto* c = o.GetComponent<engine::Collider2D>()) {
        auto b = c->Bounds();
        return {b.center.x, b.center.y};
    }
    engine::Vector3 p = o.Transform().Position();
    return {p.x, p.y};
}

engine::Vector2 TargetResolver::PointOf(const Target& t, int line) const {
    // Has to come before Resolve, which throws for a point. For the other kinds Resolve throws
    // rather than return null, so its result can be dereferenced directly.
    if (t.kind == Target::Kind::Point) return t.point;
    return PointOf(*Resolve(t, line));
}

}  // namespace playscript
