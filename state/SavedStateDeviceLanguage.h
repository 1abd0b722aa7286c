#pragma once
// The device's system language in the engine's numbering: taken from the process locale
// (LC_ALL, else LC_MESSAGES, else LANG). Malay is never a device language.
#include <string_view>

#include "localization/CustomSystemLanguage.h"

class SavedStateDeviceLanguage {
public:
    using CustomSystemLanguage = DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage;

    static CustomSystemLanguage Current();
    // "tr_TR.UTF-8", "pt-BR", "zh_TW", "C", ... ; Unknown for a language outside the numbering.
    static CustomSystemLanguage FromLocaleName(std::string_view locale);
};
