#pragma once
// Builds object trees from content documents and copies live trees. Building is all or
// nothing: every object, component and reference is made and checked before any callback
// runs, and a ContentError (naming file, object and field) leaves nothing behind.
//
// Scene and template files (YAML):
//   objects:
//     - name: Sun                # required
//       tag: Player              # default "Untagged"
//       layer: 0
//       active: true
//       position: [0, 1, 0]      # local; z may be left out
//       rotation: 30             # z in degrees, or [x, y, z]
//       scale: [1, 1, 0]
//       components:
//         - type: Dragger        # a registered component type, then its fields by name
//           _speed: 10
//       children: [ ... ]
//     - template: Success        # a copy of content/templates/Success.yaml, whose own fields
//       name: SuccessOverlay     #   may be renamed, moved, shown or hidden here
//       active: false
// Objects may use short forms (`sprite:`, `collider:`, ... see engine/SceneForms.h), and a
// document may have top-level keys that registered scene forms own (the level scene's
// `level:`, docs/LEVELS.md). Fields declared with ZERBIN_FIELD are checked once every reference
// is bound: an unbound one or a list shorter than its declared minimum is a load error.
// References are paths of object names from the tree's root ("/Flowers/F0"); a reference to
// a component takes the first component of the field's type on that object.
#include <memory>
#include <string>
#include <vector>

#include "engine/ContentValue.h"
#include "engine/GameObject.h"

namespace engine {

struct LoadedTree {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
};

std::string SceneFilePath(const std::string& sceneName);
std::string TemplateFilePath(const std::string& templateName);

// The objects of a document; throws ContentError.
LoadedTree BuildTree(const ContentValue& doc, const std::string& file);
// A template's single root object tree; throws ContentError.
LoadedTree BuildTemplate(const std::string& templateName);
bool TemplateExists(const std::string& templateName);

// Copies `original` and its children, detached (not in a scene, no callbacks yet).
LoadedTree CloneTree(GameObject& original);

}  // namespace engine
