/*
 * Builds detached trees of game objects from parsed content documents, and copies live trees. A
 * build runs down the document depth first: scene forms add root maps around the listed ones, a
 * builder turns each map into an object with its components and children, and a field visitor
 * fills the components by name. A shared context tracks the current place for error texts and
 * queues references and field checks, which are settled after the last object exists. A template
 * is built the same way as a tree of its own and then moved into the tree that names it. Copying
 * takes two passes, objects first and fields second, so that references can be redirected to the
 * copies.
 */
#include "engine/SceneLoader.h"

#include <filesystem>
#include <functional>
#include <unordered_map>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneForms.h"
#include "platform/Paths.h"

namespace engine {
namespace {

// A field check held back until references are bound. `field` points into a component, so that
// component must stay at its address until ResolveAll has run; `where` is text taken at queue
// time, because the context has moved on by then.
struct PendingCheck {
    const void* field;
    FieldCheck check;
    std::string where;
};

// A reference waiting for its target. `bind` stores the target and returns an error text, empty
// when it succeeded.
struct PendingRef {
    std::string path;
    std::function<std::string(GameObject&)> bind;
    std::string where;
    std::vector<GameObject*>* roots;
};

// The builder and the field reader write the place members directly, and whoever changes one
// restores it. Code after a failed test goes on to use the tested value, so callers depend on Fail
// throwing rather than returning.
class TreeContext : public LoadContext {
public:
    explicit TreeContext(std::string file) : _file(std::move(file)) {}


    void DeferReference(const std::string& path, std::function<std::string(GameObject&)> bind) override {
        _pending.push_back(PendingRef{path, std::move(bind), Where(), _roots});
    }
    void Enter(const std::string& name) override { _fields.push_back(name); }
    void Leave() override { _fields.pop_back(); }

    // Joins the parts that are set, leaving out a line of 0 and empty names. Field names are
    // joined with dots, except that an index sticks to the name before it: "points", "[2]", "x"
    // gives "points[2].x".
    std::string Where() const override {
        std::string w = _file;
        if (_line > 0) w += ":" + std::to_string(_line);
        if (!_object.empty()) w += ": object " + _object;
        if (!_component.empty()) w += ", component " + _component;
        if (!_fields.empty()) {
            w += ", field ";
            for (size_t i = 0; i < _fields.size(); ++i) {
                if (i > 0 && _fields[i][0] != '[') w += ".";
                w += _fields[i];
            }
        }
        return w;
    }

    // Binds references before running the checks, since a check may ask whether a reference field
    // is bound; the other way round, correct references would be reported as missing. The first
    // problem throws and ends the load.
    void ResolveAll() {
        for (auto& p : _pending) {
            GameObject* target = Resolve(p.path, *p.roots);
            if (!target) throw ContentError(p.where + ": no object at path \"" + p.path + "\"");
            std::string error = p.bind(*target);
            if (!error.empty()) throw ContentError(p.where + ": " + error);
        }
        _pending.clear();
        for (auto& c : _checks) {
            std::string problem = c.check.problem(c.field, c.check.minLength);
            if (!problem.empty()) throw ContentError(c.where + ": " + problem);
        }
        _checks.clear();
    }

    // Finds an object by its path. "/Flowers/F0" loses its leading slash, "Flowers" is compared
    // with the root names and "F0" is looked up below the matching root. When roots share a name,
    // the search goes on to the next one if the rest of the path is not found, so the first full
    // match wins. Returns null when nothing matches.
    static GameObject* Resolve(const std::string& path, const std::vector<GameObject*>& roots) {
        std::string_view p = path;
        if (!p.empty() && p[0] == '/') p.remove_prefix(1);
        size_t slash = p.find('/');
        std::string_view first = p.substr(0, slash);
        for (GameObject* r : roots) {
            if (r->Name() != first) continue;
            if (slash == std::string_view::npos) return r;
            if (Transform* t = r->Transform().Find(p.substr(slash + 1))) return &t->GameObject();
        }
        return nullptr;
    }

    std::string _file;
    std::string _object;
    std::string _component;
    int _line = 0;
    std::vector<std::string> _fields;
    std::vector<PendingRef> _pending;
    std::vector<PendingCheck> _checks;
    // Must be set before the first DeferReference, as ResolveAll dereferences the copy kept in
    // each pending entry.
    std::vector<GameObject*>* _roots = nullptr;
};

// Fills one component from its map. Visit notes the names the component declares, so CheckUnknown
// gives a true answer only after the component's Fields has run.
class FieldReader : public FieldVisitor {
public:
    FieldReader(const ContentValue& map, TreeContext& ctx) : _map(map), _ctx(ctx) {}
    // A field whose key is absent is left untouched and keeps the value the component was created
    // with. The line is saved and put back so that later errors point at the component again.
    void Visit(std::string_view name, void* field, const FieldOps& ops) override {
        _known.emplace_back(name);
        if (const ContentValue* v = _map.Find(name)) {
            _ctx.Enter(std::string(name));
            int saved = _ctx._line;
            _ctx._line = v->line;
            ops.read(field, ContentNode(*v), _ctx);
            _ctx._line = saved;
            _ctx.Leave();
        }
    }
    // Queues the check even when the key is absent, because a field left out of the file is one of
    // the cases it has to catch; the recorded line is then the one current for the component. The
    // field is entered a second time because Visit has already left it.
    void VisitChecked(std::string_view name, void* field, const FieldOps& ops, const FieldCheck& check) override {
        Visit(name, field, ops);
        if (!check.problem) return;
        _ctx.Enter(std::string(name));
        int saved = _ctx._line;
        if (const ContentValue* v = _map.Find(name)) _ctx._line = v->line;
        _ctx._checks.push_back(PendingCheck{field, check, _ctx.Where()});
        _ctx._line = saved;
        _ctx.Leave();
    }
    // Catches misspelled field names, which Visit would pass over silently.
    void CheckUnknown() {
        for (auto& [key, v] : _map.map) {
            // BuildComponent reads these two keys itself; they are not declared fields.
            if (key == "type" || key == "enabled") continue;
            bool known = false;
            for (auto& k : _known) known = known || k == key;
            if (!known) {
                _ctx._line = v.line;
                _ctx.Fail("unknown field \"" + key + "\"");
            }
        }
    }

private:
    const ContentValue& _map;
    TreeContext& _ctx;
    std::vector<std::string> _known;
};

float ReadFloat(const ContentValue& v, TreeContext& ctx) {
    float f = 0;
    ReadScalar(ContentNode(v), f, ctx);
    return f;
}

// Applies just the keys that are present. A template instance relies on this: what it does not
// mention stays as the template set it.
void ApplyTransformKeys(const ContentValue& o, GameObject& obj, TreeContext& ctx) {
    if (const ContentValue* v = o.Find("position")) {
        ctx.Enter("position");
        Vector3 p;
        ReadScalar(ContentNode(*v), p, ctx);
        obj.Transform().SetLocalPosition(p);
        ctx.Leave();
    }
    if (const ContentValue* v = o.Find("rotation")) {
        ctx.Enter("rotation");
        // A single number turns about z: `30` becomes (0, 0, 30).
        if (v->kind == ContentValue::Kind::Scalar) {
            obj.Transform().SetLocalEulerAngles({0, 0, ReadFloat(*v, ctx)});
        } else {
            Vector3 e;
            ReadScalar(ContentNode(*v), e, ctx);
            obj.Transform().SetLocalEulerAngles(e);
        }
        ctx.Leave();
    }
    if (const ContentValue* v = o.Find("scale")) {
        ctx.Enter("scale");
        // A single number scales the three axes alike: `2` becomes (2, 2, 2).
        if (v->kind == ContentValue::Kind::Scalar) {
            float s = ReadFloat(*v, ctx);
            obj.Transform().SetLocalScale({s, s, s});
        } else {
            // A pair is read as a Vector2 so that z can be set to 1: `[2, 3]` becomes (2, 3, 1).
            if (v->kind == ContentValue::Kind::Sequence && v->items.size() == 2) {
                Vector2 s;
                ReadScalar(ContentNode(*v), s, ctx);
                obj.Transform().SetLocalScale({s.x, s.y, 1});
            } else {
                Vector3 s;
                ReadScalar(ContentNode(*v), s, ctx);
                obj.Transform().SetLocalScale(s);
            }
        }
        ctx.Leave();
    }
    if (const ContentValue* v = o.Find("active")) {
        ctx.Enter("active");
        bool a = true;
        ReadScalar(ContentNode(*v), a, ctx);
        obj.SetActive(a);
        ctx.Leave();
    }
    if (const ContentValue* v = o.Find("tag")) {
        ctx.Enter("tag");
        std::string t;
        ReadScalar(ContentNode(*v), t, ctx);
        obj.SetTag(t);
        ctx.Leave();
    }
    if (const ContentValue* v = o.Find("layer")) {
        ctx.Enter("layer");
        int l = 0;
        ReadScalar(ContentNode(*v), l, ctx);
        obj.SetLayer(l);
        ctx.Leave();
    }
}

// Adds objects to the tree with parents ahead of their children, and keeps the context's object
// path in step with the recursion.
class Builder {
public:
    Builder(LoadedTree& tree, TreeContext& ctx) : _tree(tree), _ctx(ctx) {}

    // Builds one object and its subtree. Roots start at depth 0, so depth 64 is the last one
    // accepted. `parent` is null for a root.
    GameObject* BuildObject(const ContentValue& o, Transform* parent, int depth) {
        if (depth > 64) _ctx.Fail("objects nested too deeply");
        if (o.kind != ContentValue::Kind::Map) {
            _ctx._line = o.line;
            _ctx.Fail("expected an object (a map with a name)");
        }
        _ctx._line = o.line;
        // Tested before the name, since an instance may leave its name out and keep that of the
        // template's root.
        if (const ContentValue* t = o.Find("template")) return BuildTemplateInstance(o, *t, parent);

        const ContentValue* nameValue = o.Find("name");
        if (!nameValue || nameValue->kind != ContentValue::Kind::Scalar)
            _ctx.Fail("an object needs a name");
        // Kept so that siblings start from the same path: under "/Flowers" the child F0 becomes
        // "/Flowers/F0", and the path goes back to "/Flowers" afterwards.
        std::string parentPath = _ctx._object;
        _ctx._object = parentPath + "/" + nameValue->scalar;
        _ctx._component.clear();
        // Unknown keys are refused before the object is made; keys owned by a registered object
        // form count as known.
        for (auto& [key, v] : o.map) {
            static const char* allowed[] = {"name", "tag", "layer", "active", "position", "rotation",
                                            "scale", "components", "children"};
            bool ok = IsObjectFormKey(key);
            for (const char* a : allowed) ok = ok || key == a;
            if (!ok) {
                _ctx._line = v.line;
                _ctx.Fail("unknown object key \"" + key + "\"");
            }
        }
        auto owned = std::make_unique<GameObject>(nameValue->scalar);
        GameObject* obj = owned.get();
        // The tree takes ownership before anything below can throw, so a failed load frees the
        // object with the tree. `obj` stays valid as the vector grows, because only the owning
        // pointers move.
        _tree.objects.push_back(std::move(owned));
        if (parent) {
            obj->Transform().SetParent(parent, false);
        } else {
            _tree.roots.push_back(obj);
        }
        ApplyTransformKeys(o, *obj, _ctx);

        if (const ContentValue* comps = o.Find("components")) {
            // A key with nothing after it parses as null and counts as an empty list.
            if (comps->kind != ContentValue::Kind::Sequence && comps->kind != ContentValue::Kind::Null)
                _ctx.Fail("components must be a list");
        }
        // The list comes from the forms as well as from `components`, so this runs even when the
        // object has no such key.
        for (const ContentValue& c : ExpandObjectForms(o, _ctx._object, _ctx)) BuildComponent(c, *obj);
        // Otherwise an error about the children would name this object's last component.
        _ctx._component.clear();
        if (const ContentValue* children = o.Find("children")) {
            if (children->kind != ContentValue::Kind::Sequence && children->kind != ContentValue::Kind::Null)
                _ctx.Fail("children must be a list");
            for (const ContentValue& c : children->items) BuildObject(c, &obj->Transform(), depth + 1);
        }
        _ctx._object = parentPath;
        return obj;
    }

private:
    // Creates a component by its registered type name, then lets it pull its fields from the map.
    // Fields are thus read in the order the component declares them, not in the file's order.
    void BuildComponent(const ContentValue& c, GameObject& obj) {
        _ctx._line = c.line;
        if (c.kind != ContentValue::Kind::Map) _ctx.Fail("a component must be a map with a type");
        const ContentValue* type = c.Find("type");
        if (!type || type->kind != ContentValue::Kind::Scalar) _ctx.Fail("a component needs a type");
        _ctx._component = type->scalar;
        auto component = ComponentRegistry::Create(type->scalar);
        if (!component) _ctx.Fail("unknown component type \"" + type->scalar + "\"");
        Component* raw = obj.AddComponent(std::move(component));  // detached: no callbacks
        if (const ContentValue* enabled = c.Find("enabled")) {
            _ctx.Enter("enabled");
            bool on = true;
            ReadScalar(ContentNode(*enabled), on, _ctx);
            raw->SetEnabled(on);
            _ctx.Leave();
        }
        FieldReader reader(c, _ctx);
        raw->Fields(reader);
        reader.CheckUnknown();
    }

    // Builds the named template and grafts its root in here. `nameValue` is the value of the
    // `template` key, not the instance's name. Components and children are not accepted on an
    // instance.
    GameObject* BuildTemplateInstance(const ContentValue& o, const ContentValue& nameValue, Transform* parent) {
        if (nameValue.kind != ContentValue::Kind::Scalar) _ctx.Fail("template must name a template");
        for (auto& [key, v] : o.map) {
            static const char* allowed[] = {"template", "name", "tag", "layer", "active", "position", "rotation", "scale"};
            bool ok = false;
            for (const char* a : allowed) ok = ok || key == a;
            if (!ok) {
                _ctx._line = v.line;
                _ctx.Fail("unknown key \"" + key + "\" on a template instance");
            }
        }
        // The template is a complete tree of its own: its references are already bound, and their
        // paths started at the template's root.
        LoadedTree sub;
        try {
            sub = BuildTemplate(nameValue.scalar);
        } catch (const ContentError& e) {
            // Wraps the template's error so that the message shows the place of the instance as
            // well as the place inside the template.
            _ctx.Fail(std::string("template \"") + nameValue.scalar + "\": " + e.what());
        }
        // BuildTemplate has made sure that there is exactly one root.
        GameObject* root = sub.roots.front();
        // Renaming comes after the template's own references were bound, so paths inside it that
        // use the old root name still work. Paths in the outer document are resolved later and
        // must use the new name.
        if (const ContentValue* n = o.Find("name"); n && n->kind == ContentValue::Kind::Scalar)
            root->SetName(n->scalar);
        std::string saved = _ctx._object;
        _ctx._object = saved + "/" + root->Name();
        ApplyTransformKeys(o, *root, _ctx);
        _ctx._object = saved;
        // Moves the owning pointers, not the objects, so `root` and the references bound inside
        // the template remain valid.
        for (auto& obj : sub.objects) _tree.objects.push_back(std::move(obj));
        if (parent) root->Transform().SetParent(parent, false);
        else _tree.roots.push_back(root);
        return root;
    }

    LoadedTree& _tree;
    TreeContext& _ctx;
};

// The context points at this function's local tree, so ResolveAll has to finish before the tree is
// returned.
LoadedTree BuildFromDocument(const ContentValue& doc, const std::string& file) {
    LoadedTree tree;
    TreeContext ctx(file);
    ctx._roots = &tree.roots;
    if (doc.kind != ContentValue::Kind::Map) ctx.Fail("expected a map with an objects list");
    for (auto& [key, v] : doc.map)
        if (key != "objects" && !IsSceneFormKey(key)) {
            ctx._line = v.line;
            ctx.Fail("unknown top-level key \"" + key + "\"");
        }
    const ContentValue* objects = doc.Find("objects");
    if (!objects || (objects->kind != ContentValue::Kind::Sequence && objects->kind != ContentValue::Kind::Null))
        ctx.Fail("expected an objects list");
    std::vector<ContentValue> before, after;
    // The scene name is the file name without folder and extension: "scenes/Level1.yaml" gives
    // "Level1".
    ExpandSceneForms(doc, std::filesystem::path(file).stem().string(), ctx, before, after);
    // Form expansion may have left a line behind that has nothing to do with what follows.
    ctx._line = 0;
    Builder builder(tree, ctx);
    // This order fixes the order of the roots, and with it which of two roots with the same name a
    // path finds first.
    for (const ContentValue& o : before) builder.BuildObject(o, nullptr, 0);
    for (const ContentValue& o : objects->items) builder.BuildObject(o, nullptr, 0);
    for (const ContentValue& o : after) builder.BuildObject(o, nullptr, 0);
    ctx._object.clear();
    ctx._component.clear();
    // A reference may name an object built later than the component that holds it, so binding
    // waits until the three groups are complete.
    ctx.ResolveAll();
    return tree;
}

}  // namespace

std::string SceneFilePath(const std::string& sceneName) {
    return platform::ContentDirectory() + "/scenes/" + sceneName + ".yaml";
}

std::string TemplateFilePath(const std::string& templateName) {
    return platform::ContentDirectory() + "/templates/" + templateName + ".yaml";
}

LoadedTree BuildTree(const ContentValue& doc, const std::string& file) {
    try {
        return BuildFromDocument(doc, file);
    } catch (const ContentError&) {
        // Passed on unchanged, as its text already tells the place; other exceptions get the file
        // name put in front and become a ContentError, the type callers are promised.
        throw;
    } catch (const std::exception& e) {
        throw ContentError(file + ": " + e.what());
    }
}

bool TemplateExists(const std::string& templateName) {
    std::error_code ec;
    // The error code overload makes a file system error count as "does not exist" instead of
    // throwing.
    return std::filesystem::exists(TemplateFilePath(templateName), ec);
}

LoadedTree BuildTemplate(const std::string& templateName) {
    // Two dots are refused anywhere in the name, even in "a..b". A slash is allowed, so a name may
    // point into a subfolder.
    if (templateName.empty() || templateName.find("..") != std::string::npos)
        throw ContentError("bad template name \"" + templateName + "\"");
    std::string file = TemplateFilePath(templateName);
    auto doc = LoadContentFile(file);
    LoadedTree tree = BuildTree(*doc, file);
    // BuildTemplateInstance takes the first root and attaches that one alone, so an empty template
    // or one with two roots is an error.
    if (tree.roots.size() != 1) throw ContentError(file + ": a template holds exactly one root object");
    return tree;
}

namespace {
// Maps originals to their copies while fields are copied. An object outside the copied tree maps
// to itself, so a reference to it is shared by original and copy, while a reference within the
// tree moves to the copy.
class CloneMap : public CopyContext {
public:
    GameObject* Map(GameObject* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
    std::unordered_map<GameObject*, GameObject*> map;
};

// First pass: creates the objects and their components, still with default fields, and records
// each pair in the map. A null parent makes the copy a root.
GameObject* CloneObject(GameObject& src, LoadedTree& tree, CloneMap& map, Transform* parent) {
    auto owned = std::make_unique<GameObject>(src.Name());
    GameObject* copy = owned.get();
    tree.objects.push_back(std::move(owned));
    map.map[&src] = copy;
    copy->SetTag(src.Tag());
    copy->SetLayer(src.Layer());
    copy->SetActive(src.ActiveSelf());
    if (parent) copy->Transform().SetParent(parent, false);
    else tree.roots.push_back(copy);
    copy->Transform().SetLocalPosition(src.Transform().LocalPosition());
    copy->Transform().SetLocalEulerAngles(src.Transform().RawLocalEulerAngles());
    copy->Transform().SetLocalScale(src.Transform().LocalScale());
    for (auto& c : src.Components()) {
        // CopyFields skips dead components and dead children by the same tests; the two passes
        // must agree on what is left out.
        if (!c->Alive()) continue;
        auto made = ComponentRegistry::Create(c->TypeName());
        if (!made) {
            Log::Error("Instantiate: component type " + std::string(c->TypeName()) + " is not registered; not copied");
            continue;
        }
        made->SetEnabled(c->Enabled());
        copy->AddComponent(std::move(made));
    }
    for (Transform* child : src.Transform().Children())
        if (child->GameObject().Alive()) CloneObject(child->GameObject(), tree, map, &copy->Transform());
    return copy;
}

// Second pass: copies field values. It needs the finished map, since a field on the first object
// may refer to one deep in the last child.
void CopyFields(GameObject& src, CloneMap& map) {
    // `at` would throw for an object without a copy; the first pass has visited the same live
    // children, so the entry exists.
    GameObject* dst = map.map.at(&src);
    auto& sc = src.Components();
    auto& dc = dst->Components();
    // Walks the copy's components alongside the source's, matching by type name.
    size_t j = 0;
    for (auto& c : sc) {
        if (!c->Alive()) continue;
        while (j < dc.size() && dc[j]->TypeName() != c->TypeName()) ++j;
        if (j >= dc.size()) break;
        Component* s = c.get();
        Component* d = dc[j].get();
        CopyStruct([s](FieldVisitor& f) { s->Fields(f); }, [d](FieldVisitor& f) { d->Fields(f); }, map);
        // Steps past the matched copy, so that a second component of the same type is paired with
        // the second copy and does not overwrite the first.
        ++j;
    }
    for (Transform* child : src.Transform().Children())
        if (child->GameObject().Alive()) CopyFields(child->GameObject(), map);
}
}  // namespace

// The result owns the new objects and has one root, the copy of `original`. The order of the two
// passes matters: run the other way, the field pass would find no copies in the map.
LoadedTree CloneTree(GameObject& original) {
    LoadedTree tree;
    CloneMap map;
    CloneObject(original, tree, map, nullptr);
    CopyFields(original, map);
    return tree;
}

}  // namespace engine
