/*
 * Changes what a character's body parts show, by sprite label or by switching their objects on and
 * off. The view argument only prefixes log messages, to tell which view asked.
 */
#include "characters/wardrobe/BodyParts.h"

#include "engine/Log.h"

namespace bodyparts {

void SetLabel(const engine::Ref<engine::SpriteResolver>& part, const std::string& category, const std::string& label,
              const char* view) {
    if (!part) {
        engine::Log::Error(std::string(view) + ": no body part for category \"" + category + "\"");
        return;
    }
    if (!part->SetCategoryAndLabel(category, label))
        engine::Log::Warning(std::string(view) + ": the sprite library has no \"" + category + "\" / \"" + label + "\"");
}

engine::GameObject* ObjectOf(const engine::Ref<engine::SpriteResolver>& part) {
    return part ? &part->GameObject() : nullptr;
}

void SetActive(const engine::Ref<engine::SpriteResolver>& part, bool active) {
    // A missing part is skipped without a log entry, unlike in SetLabel.
    if (engine::GameObject* o = ObjectOf(part)) o->SetActive(active);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Hiding comes first, so if both pointers name the same object it ends up shown.
void ReplaceWith(engine::GameObject* from, engine::GameObject* to, const char* view) {
    if (!from || !to) engine::Log::Error(std::string(view) + ": a part to swap is missing");
    if (from) from->SetActive(false);
    if (to) to->SetActive(true);
}

}  // namespace bodyparts
