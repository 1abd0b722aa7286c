#pragma once
// Small helpers of the character views: a body part is a sprite resolver whose category is
// fixed; an item sets its label, and a few items show or hide parts.
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/SpriteResolver.h"

namespace bodyparts {

// Shows `label` of `category` on `part`; a missing part or an entry its library lacks is logged
// and leaves the part as it is.
void SetLabel(const engine::Ref<engine::SpriteResolver>& part, const std::string& category, const std::string& label,
              const char* view);
// The part's object, or nullptr.
engine::GameObject* ObjectOf(const engine::Ref<engine::SpriteResolver>& part);
void SetActive(const engine::Ref<engine::SpriteResolver>& part, bool active);
void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
// Hides `from` and then shows `to`; a missing one is logged and the other still changes.
void ReplaceWith(engine::GameObject* from, engine::GameObject* to, const char* view);

// A costume: one item per category, shirt, pants, shoes, hat, hair ("" where the view lacks the
// category).
struct Costume {
    const char* name;
    std::array<const char*, 5> items;
};

}  // namespace bodyparts
