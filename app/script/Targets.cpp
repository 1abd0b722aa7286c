#include "app/script/Targets.h"

#include "engine/Fields.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "shell/LevelBase.h"

namespace playscript {
namespace {

std::string SceneName() { return engine::SceneManager::ActiveSceneName(); }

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
            throw ScriptError(line, "target " + t.text + ": object " + o->Path() + " has no child \"" + name +
                                        "\" in scene " + SceneName());
        o = &next->GameObject();
    }
    return o;
}

engine::GameObject* FromField(engine::Component& component, const Target& t, int line) {
    engine::FoundField field = engine::FindField(component, t.name);
    if (!field)
        throw ScriptError(line, "target " + t.text + ": " + std::string(component.TypeName()) + " has no field \"" +
                                    t.name + "\" in scene " + SceneName());
    int count = field.ops->count(field.field);
    if (t.index >= 0 && count < 0)
        throw ScriptError(line, "target " + t.text + ": field \"" + t.name + "\" is not a list");
    if (t.index >= 0 && t.index >= count)
        throw ScriptError(line, "target " + t.text + ": field \"" + t.name + "\" has " + std::to_string(count) +
                                    " elements");
    if (t.index < 0 && count >= 0)
        throw ScriptError(line, "target " + t.text + ": field \"" + t.name + "\" is a list; give an index");
    return field.ops->object(field.field, t.index);
}

}  // namespace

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

void TargetResolver::IndexTags() {
    _tags.clear();
    engine::SceneManager::ActiveScene().ForEachObject(
        [&](engine::GameObject& o) { _tags[o.Tag()].emplace_back(&o); });
}

engine::GameObject* TargetResolver::Find(const Target& t, int line, bool allowGone) const {
    engine::GameObject* o = nullptr;
    switch (t.kind) {
        case Target::Kind::Field: {
            engine::Component* level = FindLevelComponent();
            if (!level) throw ScriptError(line, "target " + t.text + ": scene " + SceneName() + " has no level component");
            o = FromField(*level, t, line);
            break;
        }
        case Target::Kind::TypeField: {
            engine::Component* comp = nullptr;
            auto look = [&](engine::Scene& s) {
                s.ForEachObject([&](engine::GameObject& obj) {
                    if (comp) return;
                    for (auto& c : obj.Components())
                        if (c->Alive() && c->TypeName() == t.type) {
                            comp = c.get();
                            return;
                        }
                });
            };
            look(engine::SceneManager::ActiveScene());
            if (!comp) look(engine::SceneManager::PersistentScene());
            if (!comp) throw ScriptError(line, "target " + t.text + ": no " + t.type + " in scene " + SceneName());
            o = FromField(*comp, t, line);
            break;
        }
        case Target::Kind::Path: {
            std::string path;
            for (auto& p : t.children) path += "/" + p;
            o = engine::SceneManager::ActiveScene().Find(path);
            if (!o) o = engine::SceneManager::PersistentScene().Find(path);
            if (!o) throw ScriptError(line, "target " + t.text + ": no object at that path in scene " + SceneName());
            return o;
        }
        case Target::Kind::Tag: {
            auto it = _tags.find(t.name);
            int count = it == _tags.end() ? 0 : static_cast<int>(it->second.size());
            if (t.index >= count)
                throw ScriptError(line, "target " + t.text + ": scene " + SceneName() + " has " +
                                            std::to_string(count) + " objects tagged " + t.name);
            o = it->second[static_cast<size_t>(t.index)].Get();
            if (!o) {
                if (allowGone) return nullptr;
                throw ScriptError(line, "target " + t.text + ": the object is gone");
            }
            return o;
        }
        case Target::Kind::Point:
            throw ScriptError(line, "a point is not an object: " + t.text);
    }
    if (!o) {
        if (allowGone) return nullptr;
        throw ScriptError(line, "target " + t.text + ": the field refers to nothing (or the object is gone)");
    }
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
    if (t.kind == Target::Kind::Point) return t.point;
    return PointOf(*Resolve(t, line));
}

}  // namespace playscript
