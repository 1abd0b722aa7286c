/*
 * Keeps the targets of enabled Localizers in step with the phrase asset. OnEnable subscribes to
 * language changes, the shared refresh request and font map changes; the first two refresh every
 * entry, the last only when the label is one of this component's targets. UpdateLocalization hands
 * each entry to Apply, which lets LocalizationManager write texts but fetches sprites, materials
 * and colours as slot objects and sets them itself. OnDisable has to undo all three subscriptions,
 * since the handlers point at the component.
 */
#include "localization/Localizer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/FontMapContainer.h"
#include "localization/LocalizationManager.h"
#include "localization/SlotColor.h"

namespace DoredUvuraz::LocalizationSystem::Core {

ZERBIN_REGISTER_COMPONENT(Localizer)

namespace {

// The event is static and so belongs to no component; the registration at the end passes this
// function for both hooks, which leaves the event without handlers each time either one runs.
void ResetRequests() { Localizer::LocalizatorInfo::RequestLocalizationUpdate.Clear(); }

void LogUnsupported(const engine::Component& target) {
    engine::Log::Error("UpdateLocalization --> Unsupported type: " + std::string(target.TypeName()));
}

}  // namespace

engine::Component* LocalizationTargetRef::Pick(engine::GameObject& object) {
    if (auto* label = object.GetComponent<engine::TextLabel>()) return label;
    if (auto* image = object.GetComponent<engine::Image>()) return image;
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) return sprite;
    for (const auto& c : object.Components()) {
        if (dynamic_cast<engine::Transform*>(c.get()) || dynamic_cast<engine::RectTransform*>(c.get())) continue;
        return c.get();
    }
    // Reached when the object holds nothing but transforms; the path reader turns this null into a
    // missing component message.
    return nullptr;
}

void Localizer::LocalizatorInfo::Fields(engine::FieldVisitor& f) {
    f("_key", _key);
    f("_localizationTarget", _localizationTarget);
    f("_localizationType", _localizationType);
    f("_letterCasing", _letterCasing);
    // Older data names.
    f("key", _key);
    f("localizationTarget", _localizationTarget);
    f("localizationType", _localizationType);
    f("letterCasing", _letterCasing);
}

std::optional<std::vector<std::string>> Localizer::PhraseInfoDictKeys() {
    return LocalizationManager::LocalizationInfoAsset().PhraseInfoDictKeys();
}

void Localizer::Fields(engine::FieldVisitor& f) {
    f("_localizatorInfos", _localizatorInfos);
    f("localizatorInfos", _localizatorInfos);
}

void Localizer::OnEnable() {
    LocalizationManager::LocalizationInfoAsset().LanguageChangeListeners().Add(*this);
    // The lambda captures this, and the owner argument is what lets RemoveOwner find the handler
    // again in OnDisable.
    LocalizatorInfo::RequestLocalizationUpdate.Add([this] { UpdateLocalization(); }, this);
    FontMapContainer::FontMapChanged.Add([this](engine::TextLabel& label) { OnFontMapChanged(label); }, this);
    // Catches up with a language change made while the component was disabled and not listening.
    UpdateLocalization();
}

void Localizer::OnDisable() {
    LocalizationManager::LocalizationInfoAsset().LanguageChangeListeners().Remove(*this);
    LocalizatorInfo::RequestLocalizationUpdate.RemoveOwner(this);
    FontMapContainer::FontMapChanged.RemoveOwner(this);
}

void Localizer::OnFontMapChanged(engine::TextLabel& label) {
    for (const auto& info : _localizatorInfos) {
        // Compares identity, not content. One refresh covers the whole list, so the search ends at
        // the first hit even if several entries share the label.
        if (info.LocalizationTarget() == &label) {
            UpdateLocalization();
            return;
        }
    }
}

void Localizer::UpdateLocalization() {
    if (_localizatorInfos.empty()) return;
    // Over a copy: a refresh may reach code that changes the list.
    const auto infos = _localizatorInfos;
    for (const auto& info : infos) Apply(info);
}

void Localizer::Apply(const LocalizatorInfo& info) {
    engine::Component* target = info.LocalizationTarget();
    // An entry without a target is skipped silently, while a target of the wrong kind is logged in
    // the switch below.
    if (!target) return;
    auto* label = dynamic_cast<engine::TextLabel*>(target);
    auto* image = dynamic_cast<engine::Image*>(target);
    auto* renderer = dynamic_cast<engine::SpriteRenderer*>(target);
    switch (info.LocalizationType()) {
        case LocalizationType::Text:
            if (!label) return LogUnsupported(*target);
            // No language is passed, so the application language applies, and without a parameter
            // setter placeholders such as {level_no} stay in the text.
            LocalizationManager::Localize(info.Key(), label, std::nullopt, info.LetterCasing());
            return;
        case LocalizationType::Sprite: {
            if (!image && !renderer) return LogUnsupported(*target);
            auto sprite = LocalizationManager::GetLocalizedAsset<engine::Sprite>(info.Key()).Asset;
            // A missing sprite, or a slot object of another type, leaves the target showing what
            // it had before; materials and colours below follow the same rule.
            if (!sprite) return;
            if (renderer) renderer->SetSprite(sprite);
            else image->SetSprite(sprite);
            return;
        }
        case LocalizationType::Material: {
            if (!image && !renderer && !label) return LogUnsupported(*target);
            auto material = LocalizationManager::GetLocalizedAsset<engine::Material>(info.Key()).Asset;
            if (!material) return;
            if (renderer) renderer->SetSharedMaterial(material);
            else if (image) image->SetMaterial(material);
            else label->SetFontSharedMaterial(material);
            return;
        }
        case LocalizationType::Color: {
            if (!image && !renderer && !label) return LogUnsupported(*target);
            auto color = LocalizationManager::GetLocalizedAsset<SlotColor>(info.Key()).Asset;
            // The colour is produced by a call, so both the slot object and its function must be
            // present before the call is made.
            if (!color || !color->RuntimeValue) return;
            const engine::Color value = color->RuntimeValue();
            if (renderer) renderer->SetColor(value);
            else if (image) image->SetColor(value);
            else label->SetColor(value);
            return;
        }
    }
}

}  // namespace DoredUvuraz::LocalizationSystem::Core

ZERBIN_ENGINE_SYSTEM(LocalizerRequests, DoredUvuraz::LocalizationSystem::Core::ResetRequests,
                     DoredUvuraz::LocalizationSystem::Core::ResetRequests)
