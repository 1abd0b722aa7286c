// The short forms of level scenes (docs/LEVELS.md):
//
//   level: { ...fields }       the scene's level component, on the implied root object "Level",
//                              with the implied camera before the scene's objects and the
//                              LevelUI display after them
//   tap: true | {fields}       a Toucher with a trigger box of the sprite's size
//   drag: true | {fields}      a Dragger with the box and a rigid body
//   trigger: true | {fields}   a TriggerEmitter (trigger relay) with the box and a rigid body
//   rotate: true | {fields}    a Rotater with the box
//   swipe: true | {fields}     a Swiper with the box and a rigid body
//   lily: {fields} | ASSET     a character: an Animator and the character's controller, whose
//   bobba: ...                 `_animator` is the object itself; `controller` names the
//                              animator's asset (default: the `_standardAnimController`, or
//                              the scalar form's asset, which sets both)
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "engine/SceneForms.h"

namespace {

using engine::ContentMap;
using engine::ContentScalar;
using engine::ContentSet;
using engine::ContentValue;
using engine::ObjectFormContext;

void MainCamera(std::vector<ContentValue>& objects, int line) {
    ContentValue camera = ContentMap(line);
    ContentSet(camera, "name", ContentScalar("Main Camera", line));
    ContentSet(camera, "tag", ContentScalar("MainCamera", line));
    ContentValue position = engine::ContentList(line);
    for (const char* v : {"0", "0", "-10"}) position.items.push_back(ContentScalar(v, line));
    ContentSet(camera, "position", position);
    ContentValue component = ContentMap(line);
    ContentSet(component, "type", ContentScalar("Camera", line));
    ContentSet(component, "orthographicSize", ContentScalar("5", line));
    ContentValue components = engine::ContentList(line);
    components.items.push_back(component);
    ContentSet(camera, "components", components);
    objects.push_back(camera);
}

bool HasRoot(const ContentValue& doc, const std::string& name) {
    if (const ContentValue* objects = doc.Find("objects"))
        for (const ContentValue& o : objects->items)
            if (const ContentValue* n = o.Find("name"); n && n->scalar == name) return true;
    return false;
}

void LevelScene(engine::SceneFormContext& sc) {
    const int line = sc.value.line;
    if (sc.value.kind != ContentValue::Kind::Map && sc.value.kind != ContentValue::Kind::Null) {
        sc.ctx.Enter("level");
        sc.ctx.Fail("expected a map of the level component's fields");
    }
    if (!HasRoot(sc.scene, "Main Camera")) MainCamera(sc.before, line);

    ContentValue component = ContentMap(line);
    ContentSet(component, "type", ContentScalar(sc.sceneName, line));
    if (sc.value.kind == ContentValue::Kind::Map)
        for (const auto& [k, v] : sc.value.map) ContentSet(component, k, v);
    ContentValue components = engine::ContentList(line);
    components.items.push_back(component);
    ContentValue level = ContentMap(line);
    ContentSet(level, "name", ContentScalar("Level", line));
    ContentSet(level, "components", components);
    sc.after.push_back(level);

    ContentValue ui = ContentMap(line);
    ContentSet(ui, "template", ContentScalar("LevelUI", line));
    sc.after.push_back(ui);
}

// A toolkit part on the object's trigger box; `body` adds the rigid body that triggers need.
engine::ObjectForm Part(std::string key, std::string type, bool body) {
    return [key, type, body](ObjectFormContext& fc) {
        const ContentValue& value = *fc.object.Find(key);
        if (value.kind == ContentValue::Kind::Sequence ||
            (value.kind == ContentValue::Kind::Scalar && value.scalar != "true")) {
            fc.ctx.Enter(key);
            fc.ctx.Fail("expected true or a map of " + type + " fields");
        }
        engine::FormCollider(fc, value.line);
        // One body, before the parts, when any part of the object meets triggers.
        if (body || fc.object.Find("drag") || fc.object.Find("trigger") || fc.object.Find("swipe"))
            fc.Component("Rigidbody2D", value.line);
        fc.CopyFields(value, fc.Component(type, value.line));
    };
}

engine::ObjectForm Character(std::string key, std::string type) {
    return [key, type](ObjectFormContext& fc) {
        const ContentValue& value = *fc.object.Find(key);
        const int line = value.line;
        ContentValue& animator = fc.Component("Animator", line);
        ContentValue& controller = fc.Component(type, line);
        ContentSet(controller, "_animator", ContentScalar(fc.path, line));
        if (value.kind == ContentValue::Kind::Scalar) {
            ContentSet(animator, "controller", value);
            ContentSet(controller, "_standardAnimController", value);
        } else if (value.kind == ContentValue::Kind::Map) {
            fc.CopyFields(value, controller, {"controller"});
            if (const ContentValue* c = value.Find("controller")) ContentSet(animator, "controller", *c);
            else if (const ContentValue* s = value.Find("_standardAnimController")) ContentSet(animator, "controller", *s);
        } else if (value.kind != ContentValue::Kind::Null) {
            fc.ctx.Enter(key);
            fc.ctx.Fail("expected an animator asset or a map of " + type + " fields");
        }
    };
}

const bool registered = [] {
    engine::RegisterSceneForm("level", LevelScene);
    engine::RegisterObjectForm({"tap"}, 30, Part("tap", "Toucher", false));
    engine::RegisterObjectForm({"rotate"}, 30, Part("rotate", "Rotater", false));
    engine::RegisterObjectForm({"drag"}, 30, Part("drag", "Dragger", true));
    engine::RegisterObjectForm({"trigger"}, 30, Part("trigger", "TriggerEmitter", true));
    engine::RegisterObjectForm({"swipe"}, 30, Part("swipe", "Swiper", true));
    for (const char* name : {"Lily", "Bobba", "Butterfly", "DrWorry", "Gorilla", "Granny", "Gymmy", "Jenny", "Judy",
                             "Larry", "Martian", "RirerEro", "Rock", "Snake", "Tiki"}) {
        std::string key = name;
        key[0] = static_cast<char>(key[0] - 'A' + 'a');
        engine::RegisterObjectForm({key}, 10, Character(key, std::string(name) + "AnimController"));
    }
    return true;
}();

}  // namespace
