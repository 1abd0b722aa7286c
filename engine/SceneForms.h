#pragma once
// Short forms of scene content. The layer that owns a component registers a form for it, so
// that a scene names what an object is instead of listing its components:
//
//   - name: Sun
//     position: [-1.6, -0.4]
//     sprite: Level1/sun        # a sprite renderer (form of the engine; `order`, `color`)
//     order: 10
//     animator: Level1/Sun      # an animator with that controller
//     collider: [0.8, 1.0]      # a trigger box; its size defaults to the sprite's
//     components:               # listed components of a type a form made are merged over it
//       - { type: SpriteRenderer, color: [1, 1, 1, 0.3] }
//
// An object form owns one or more object keys; when any of them is present its expansion adds
// component maps in the order of first use. A scene form owns a top-level key of a scene file
// and adds root objects before and after the scene's own.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/ContentValue.h"
#include "engine/Fields.h"

namespace engine {

// Building content values in code.
ContentValue ContentScalar(std::string text, int line);
ContentValue ContentMap(int line);
ContentValue ContentList(int line);
// Sets `key` of a map (replacing an earlier value of that key).
void ContentSet(ContentValue& map, const std::string& key, ContentValue value);

struct ObjectFormContext {
    const ContentValue& object;  // the object's map as the scene writes it
    std::string path;            // the object's path from the scene root ("/Flowers/F0")
    LoadContext& ctx;
    std::deque<ContentValue>& components;  // references to elements stay valid

    // The generated component of `type`, made (with only its type) on first use.
    ContentValue& Component(const std::string& type, int line);
    bool Has(const std::string& type) const;
    // Copies the fields of a form's map value (if it is a map) into `component`, keeping `skip`.
    void CopyFields(const ContentValue& value, ContentValue& component,
                    const std::vector<std::string>& skip = {}) const;
};

// The object's box collider: made on first use as a trigger of its sprite's size (unless the
// `collider` key gives a size); forms of touchable parts share it.
ContentValue& FormCollider(ObjectFormContext& fc, int line);

struct SceneFormContext {
    const ContentValue& value;       // the key's value
    const ContentValue& scene;       // the whole document
    std::string sceneName;           // the file's stem ("Level1")
    LoadContext& ctx;
    std::vector<ContentValue>& before;  // root objects built before the scene's own
    std::vector<ContentValue>& after;   // and after them
};

using ObjectForm = std::function<void(ObjectFormContext&)>;
using SceneForm = std::function<void(SceneFormContext&)>;

// Forms run in increasing `order` (equal orders in registration order). Registering keys that
// another form owns replaces that form.
void RegisterObjectForm(std::vector<std::string> keys, int order, ObjectForm expand);
void RegisterSceneForm(std::string key, SceneForm expand);

// Used by the scene loader.
bool IsObjectFormKey(std::string_view key);
bool IsSceneFormKey(std::string_view key);
// The object's components: the forms' components with the listed ones merged over them.
std::vector<ContentValue> ExpandObjectForms(const ContentValue& object, const std::string& path, LoadContext& ctx);
void ExpandSceneForms(const ContentValue& doc, const std::string& sceneName, LoadContext& ctx,
                      std::vector<ContentValue>& before, std::vector<ContentValue>& after);

}  // namespace engine
