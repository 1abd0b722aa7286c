#pragma once
// The localization demo's game manager: before anything localizes, it hands the localization
// library the load and save functions of the chosen language, kept as the int "AppLanguage".
// Until a language is chosen the stored 0 names no supported language, so the library shows
// its fallback, English.
#include "demos/DemoComponent.h"
#include "localization/CustomSystemLanguage.h"

namespace DoredUvuraz::LocalizationSystem::Demo {

class GameManager : public engine::Component {
    ZERBIN_DEMO_COMPONENT("DoredUvuraz.LocalizationSystem.Demo.GameManager")
public:
    static Core::CustomSystemLanguage LoadAppLanguage();
    static void SaveAppLanguage(Core::CustomSystemLanguage language);

    void Awake() override;
};

}  // namespace DoredUvuraz::LocalizationSystem::Demo
