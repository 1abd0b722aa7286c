/*
 * Turns the short keys of a scene object, such as sprite or collider, into full component entries.
 * ExpandObjectForms runs the matching forms in ascending order over one shared list of components,
 * then merges the object's own components list over the result. Forms reach a component by its
 * type, so several of them can fill in the same entry, and a later one can read what an earlier
 * one wrote. ExpandSceneForms does the like for keys of the whole document, without sorting. Both
 * draw on registries that are filled at first use or by the Register functions, which must run
 * before the expansion that needs them.
 */
#include "engine/SceneForms.h"

#include <algorithm>
#include <memory>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// One form may answer to several keys and still runs once per object, however many of them are
// present. Lower order runs first.
struct ObjectFormEntry {
    std::vector<std::string> keys;
    int order;
    ObjectForm expand;
};

struct SceneFormEntry {
    std::string key;
    SceneForm expand;
};

// Fills the vector it is given instead of calling RegisterObjectForm, which would enter
// ObjectForms() again while its static is still being initialised.
void RegisterEngineForms(std::vector<ObjectFormEntry>& forms);

// The engine's own forms go in on first use, ahead of any registered later, so they also run first
// among forms of equal order.
std::vector<ObjectFormEntry>& ObjectForms() {
    static std::vector<ObjectFormEntry> forms = [] {
        std::vector<ObjectFormEntry> f;
        RegisterEngineForms(f);
        return f;
    }();
    return forms;
}

std::vector<SceneFormEntry>& SceneForms() {
    static std::vector<SceneFormEntry> forms;
    return forms;
}

// Gives a shared empty string when the type is missing or isn't a scalar, so the returned
// reference stays valid.
const std::string& TypeOf(const ContentValue& component) {
    static const std::string none;
    const ContentValue* t = component.Find("type");
    return t && t->kind == ContentValue::Kind::Scalar ? t->scalar : none;
}

// sprite: NAME, order: N, color: [r, g, b, a]: a sprite renderer.
void SpriteForm(ObjectFormContext& fc) {
    const ContentValue* sprite = fc.object.Find("sprite");
    const ContentValue* order = fc.object.Find("order");
    const ContentValue* color = fc.object.Find("color");
    // Never null, because the form runs only when at least one of its keys is present. It supplies
    // the source line for a newly made renderer.
    const ContentValue* first = sprite ? sprite : order ? order : color;
    ContentValue& renderer = fc.Component("SpriteRenderer", first->line);
    if (sprite) ContentSet(renderer, "sprite", *sprite);
    if (order) ContentSet(renderer, "sortingOrder", *order);
    if (color) ContentSet(renderer, "color", *color);
}

// 0.5 and {radius: 0.5} mean a circle; true, [2, 1] and {size: [2, 1]} mean a box.
bool IsCircle(const ContentValue& value) {
    return (value.kind == ContentValue::Kind::Scalar && value.scalar != "true") ||
           (value.kind == ContentValue::Kind::Map && value.Find("radius"));
}

// collider: true | [w, h] | {BoxCollider2D fields}: a trigger box of the sprite's size unless
// given one; collider: R | {radius: R, ...}: a trigger circle.
void ColliderForm(ObjectFormContext& fc) {
    const ContentValue& value = *fc.object.Find("collider");
    // The component comes with its defaults already set and the given fields are written over
    // them, so {radius: 1, isTrigger: false} ends up as a circle that is no trigger.
    ContentValue& collider = FormCollider(fc, value.line);
    if (value.kind == ContentValue::Kind::Sequence) ContentSet(collider, "size", value);
    else if (value.kind == ContentValue::Kind::Map) fc.CopyFields(value, collider);
    else if (value.kind == ContentValue::Kind::Scalar && value.scalar != "true") ContentSet(collider, "radius", value);
}

// animator: ASSET: an animator playing that controller.
void AnimatorForm(ObjectFormContext& fc) {
    const ContentValue& value = *fc.object.Find("animator");
    ContentSet(fc.Component("Animator", value.line), "controller", value);
}

// body: true: a rigid body (trigger relays and draggables need one to meet triggers).
void BodyForm(ObjectFormContext& fc) { fc.Component("Rigidbody2D", fc.object.Find("body")->line); }

// The sprite form must come before the collider form, because FormCollider takes the box size from
// the generated SpriteRenderer. The gaps leave room for other forms: one registered with order 10
// runs between animator and collider.
void RegisterEngineForms(std::vector<ObjectFormEntry>& forms) {
    forms.push_back({{"sprite", "order", "color"}, 0, SpriteForm});
    forms.push_back({{"animator"}, 5, AnimatorForm});
    forms.push_back({{"collider"}, 20, ColliderForm});
    forms.push_back({{"body"}, 25, BodyForm});
}

}  // namespace

ContentValue ContentScalar(std::string text, int line) {
    ContentValue v;
    v.kind = ContentValue::Kind::Scalar;
    v.scalar = std::move(text);
    v.line = line;
    return v;
}

ContentValue ContentMap(int line) {
    ContentValue v;
    v.kind = ContentValue::Kind::Map;
    v.line = line;
    return v;
}

ContentValue ContentList(int line) {
    ContentValue v;
    v.kind = ContentValue::Kind::Sequence;
    v.line = line;
    return v;
}

// An existing key is replaced in place and keeps its position; a new one goes to the end. Whatever
// kind the value had before, it becomes a map.
void ContentSet(ContentValue& map, const std::string& key, ContentValue value) {
    map.kind = ContentValue::Kind::Map;
    for (auto& [k, v] : map.map)
        if (k == key) {
            v = std::move(value);
            return;
        }
    map.map.emplace_back(key, std::move(value));
}

// Finds the first component of this type or adds one; line is used only when adding. The list is a
// deque, so references returned earlier stay valid when another component is appended, which a
// vector wouldn't ensure.
ContentValue& ObjectFormContext::Component(const std::string& type, int line) {
    for (ContentValue& c : components)
        if (TypeOf(c) == type) return c;
    ContentValue c = ContentMap(line);
    ContentSet(c, "type", ContentScalar(type, line));
    components.push_back(std::move(c));
    return components.back();
}

bool ObjectFormContext::Has(const std::string& type) const {
    return std::any_of(components.begin(), components.end(), [&](const ContentValue& c) { return TypeOf(c) == type; });
}

// Overwrites fields the component already has. A value that isn't a map is ignored, so callers
// needn't check its kind.
void ObjectFormContext::CopyFields(const ContentValue& value, ContentValue& component,
                                   const std::vector<std::string>& skip) const {
    if (value.kind != ContentValue::Kind::Map) return;
    for (const auto& [k, v] : value.map)
        if (std::find(skip.begin(), skip.end(), k) == skip.end()) ContentSet(component, k, v);
}

// Returns the object's collider, making it on the first call. Other forms can call it too and get
// the same component, whether they run before or after the collider form.
ContentValue& FormCollider(ObjectFormContext& fc, int line) {
    const ContentValue* given = fc.object.Find("collider");
    if (given && IsCircle(*given)) {
        // Must be tested before Component adds the entry. The trigger default is set only on a new
        // collider, so a later call doesn't undo an explicit isTrigger.
        const bool made = !fc.Has("CircleCollider2D");
        ContentValue& circle = fc.Component("CircleCollider2D", line);
        if (made) ContentSet(circle, "isTrigger", ContentScalar("true", line));
        return circle;
    }
    const bool made = !fc.Has("BoxCollider2D");
    ContentValue& box = fc.Component("BoxCollider2D", line);
    if (!made) return box;
    ContentSet(box, "isTrigger", ContentScalar("true", line));
    if (given && given->kind == ContentValue::Kind::Sequence) return box;  // the collider form sets the size
    std::string spriteName;
    // Only components generated so far are searched. A sprite given solely under components isn't
    // seen, because ExpandObjectForms merges that list after the forms have run.
    for (const ContentValue& c : fc.components)
        if (TypeOf(c) == "SpriteRenderer")
            if (const ContentValue* s = c.Find("sprite"); s && s->kind == ContentValue::Kind::Scalar) spriteName = s->scalar;
    // An explicit size makes the sprite irrelevant, so the asset isn't loaded.
    if (given && given->kind == ContentValue::Kind::Map && given->Find("size")) return box;
    if (spriteName.empty()) return box;  // no sprite: the box keeps its default size unless given one
    std::shared_ptr<Sprite> sprite;
    try {
        sprite = Sprite::LoadAsset(spriteName);
    } catch (const std::exception& e) {
        fc.ctx.Enter("sprite");
        // Fail must not return, here or below, since the code after it reads the size through
        // sprite.
        fc.ctx.Fail(e.what());
    }
    if (!sprite) {
        fc.ctx.Enter("sprite");
        fc.ctx.Fail("asset \"" + spriteName + "\" not found");
    }
    // Stored as a list of scalars, the same shape as a size written by hand.
    ContentValue size = ContentList(line);
    size.items.push_back(ContentScalar(std::to_string(sprite->Size().x), line));
    size.items.push_back(ContentScalar(std::to_string(sprite->Size().y), line));
    ContentSet(box, "size", std::move(size));
    return box;
}

void RegisterObjectForm(std::vector<std::string> keys, int order, ObjectForm expand) {
    auto& forms = ObjectForms();
    // Only an identical key list, in the same order, replaces an entry. Registering {"sprite"}
    // adds a second form beside {"sprite", "order", "color"}, and both run for an object with a
    // sprite.
    for (auto& f : forms)
        if (f.keys == keys) {
            f.order = order;
            f.expand = std::move(expand);
            return;
        }
    forms.push_back({std::move(keys), order, std::move(expand)});
}

void RegisterSceneForm(std::string key, SceneForm expand) {
    auto& forms = SceneForms();
    for (auto& f : forms)
        if (f.key == key) {
            // Replacing keeps the entry's place, and with it the turn in which ExpandSceneForms
            // runs it.
            f.expand = std::move(expand);
            return;
        }
    forms.push_back({std::move(key), std::move(expand)});
}

bool IsObjectFormKey(std::string_view key) {
    for (const auto& f : ObjectForms())
        for (const auto& k : f.keys)
            if (k == key) return true;
    return false;
}

bool IsSceneFormKey(std::string_view key) {
    for (const auto& f : SceneForms())
        if (f.key == key) return true;
    return false;
}

std::vector<ContentValue> ExpandObjectForms(const ContentValue& object, const std::string& path, LoadContext& ctx) {
    std::deque<ContentValue> components;
    ObjectFormContext fc{object, path, ctx, components};
    std::vector<const ObjectFormEntry*> forms;
    // These pointers lead into the registry's vector, so a form must not register another while it
    // is being expanded: growing the vector could leave them dangling.
    for (const auto& f : ObjectForms()) forms.push_back(&f);
    std::stable_sort(forms.begin(), forms.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (const ObjectFormEntry* f : forms) {
        bool present = false;
        for (const auto& k : f->keys) present = present || object.Find(k) != nullptr;
        if (present) f->expand(fc);
    }
    // Listed components: merged over the first generated one of their type, else added.
    std::vector<bool> merged(components.size(), false);
    // Fixed before listed components are appended, so those never become merge targets. With one
    // generated SpriteRenderer and two listed ones, the first is merged into it and the second is
    // added as a separate component.
    const std::size_t generated = components.size();
    if (const ContentValue* listed = object.Find("components"); listed && listed->kind == ContentValue::Kind::Sequence) {
        for (const ContentValue& c : listed->items) {
            bool done = false;
            for (std::size_t i = 0; i < generated && !done && c.kind == ContentValue::Kind::Map; ++i) {
                if (merged[i] || TypeOf(components[i]) != TypeOf(c)) continue;
                // Listed fields win over generated ones and the rest stay: collider: true plus a
                // listed BoxCollider2D with isTrigger: false keeps the size taken from the sprite
                // but is no trigger.
                for (const auto& [k, v] : c.map) ContentSet(components[i], k, v);
                merged[i] = true;
                done = true;
            }
            // Entries that aren't maps skip the merge loop and are passed on unchanged.
            if (!done) components.push_back(c);
        }
    }
    // Moves the entries out of the deque into the returned vector instead of copying them.
    return {std::make_move_iterator(components.begin()), std::make_move_iterator(components.end())};
}

void ExpandSceneForms(const ContentValue& doc, const std::string& sceneName, LoadContext& ctx,
                      std::vector<ContentValue>& before, std::vector<ContentValue>& after) {
    // Forms run in the order they were registered, whatever the order of keys in the document, and
    // all share the same before and after lists.
    for (const auto& f : SceneForms())
        if (const ContentValue* v = doc.Find(f.key)) {
            SceneFormContext sc{*v, doc, sceneName, ctx, before, after};
            f.expand(sc);
        }
}

}  // namespace engine
