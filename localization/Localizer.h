#pragma once
// Localizes static scene content without code: each entry binds a phrase key to a target (a
// text label, a sprite renderer or an interface image) and takes the phrase's text, sprite,
// material or colour. A Localizer listens to language changes while it is enabled and
// refreshes its targets when enabled, when the language changes and when the font map of one of
// its labels changes.
//
//   - type: Localizer
//     _localizatorInfos:
//       - {_key: _SHOP, _localizationTarget: /Canvas/Title, _letterCasing: UpperCase}
//       - {_key: _SHOP_ICON, _localizationTarget: /Canvas/Icon, _localizationType: Sprite}
//
// A target is named by its object's path; the object's text label, else its image, else its
// sprite renderer, else its first other component is the target. Colour entries read slot
// objects registered as SlotColor ("ColorValue" value assets).
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "localization/ILanguageChangeListener.h"
#include "localization/LetterCasing.h"

namespace engine {
class TextLabel;
}

namespace DoredUvuraz::LocalizationSystem::Core {

// A component named in content by its object's path (see above).
struct LocalizationTargetRef {
    engine::Ref<engine::Component> component;
    // The component of an object that a target path picks.
    static engine::Component* Pick(engine::GameObject& object);
};

class Localizer : public engine::Component, public ILanguageChangeListener {
    ZERBIN_COMPONENT(Localizer)
public:
    class LocalizatorInfo {
    public:
        // Shared by every entry: a raised request refreshes every enabled Localizer.
        static inline engine::Event<> RequestLocalizationUpdate;

        const std::string& Key() const { return _key; }
        engine::Component* LocalizationTarget() const { return _localizationTarget.component.Get(); }
        Core::LocalizationType LocalizationType() const { return _localizationType; }
        Core::LetterCasing LetterCasing() const { return _letterCasing; }

        void SetKey(std::string key) { _key = std::move(key); }
        void SetLocalizationTarget(engine::Component* target) { _localizationTarget.component = target; }
        void SetLocalizationType(Core::LocalizationType type) { _localizationType = type; }
        void SetLetterCasing(Core::LetterCasing casing) { _letterCasing = casing; }

        void Fields(engine::FieldVisitor& f);

    private:
        std::string _key;
        LocalizationTargetRef _localizationTarget;
        Core::LocalizationType _localizationType = Core::LocalizationType::Text;
        Core::LetterCasing _letterCasing = Core::LetterCasing::Default;
    };

    // The phrase asset's keys (for key pickers of tools).
    static std::optional<std::vector<std::string>> PhraseInfoDictKeys();

    void OnLanguageChanged() override { UpdateLocalization(); }

    std::vector<LocalizatorInfo>& LocalizatorInfos() { return _localizatorInfos; }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void UpdateLocalization();
    void OnFontMapChanged(engine::TextLabel& label);
    void Apply(const LocalizatorInfo& info);

    std::vector<LocalizatorInfo> _localizatorInfos;
};

}  // namespace DoredUvuraz::LocalizationSystem::Core

namespace engine {

template <>
struct FieldCodec<DoredUvuraz::LocalizationSystem::Core::LocalizationTargetRef>
    : FieldCodecDefaults<DoredUvuraz::LocalizationSystem::Core::LocalizationTargetRef> {
    using Target = DoredUvuraz::LocalizationSystem::Core::LocalizationTargetRef;
    static void Read(const FieldNode& n, Target& v, LoadContext& ctx) {
        std::string path = ReadPath(n, ctx);
        v.component = nullptr;
        if (path.empty()) return;
        ctx.DeferReference(path, [&v](GameObject& o) -> std::string {
            Component* c = Target::Pick(o);
            if (!c) return ComponentMissing(o, "localizable");
            v.component = c;
            return {};
        });
    }
    static void Copy(const Target& src, Target& dst, CopyContext& ctx) {
        FieldCodec<Ref<Component>>::Copy(src.component, dst.component, ctx);
    }
    static GameObject* Object(const Target& v, int) {
        Component* c = v.component.Get();
        return c ? &c->GameObject() : nullptr;
    }
};

}  // namespace engine
