#pragma once
// Where the envelope's pass phrase comes from. It is a setting, never a value in the code:
// the environment variable of the setting's name, else the same name in the data directory's
// settings.json, else a random phrase made on first run and kept in a private file in the
// data directory. The phrase is never logged.
#include <cstddef>
#include <string>

namespace Tavio::TavioLibs::Utils::detail {

struct PassPhraseSetting {
    const char* name;            // environment variable and settings-file key
    const char* generatedFile;   // file name in the data directory for a made phrase
    std::size_t generatedLength; // length of a made phrase
};

// The pass phrase of the envelope the game uses.
inline constexpr PassPhraseSetting STORAGE_KEY_SETTING{"ZERBIN_STORAGE_KEY",
                                                      "storage-pass-phrase", 23};
// The pass phrase of the older copy of the envelope classes.
inline constexpr PassPhraseSetting OLD_STORAGE_KEY_SETTING{"ZERBIN_OLD_STORAGE_KEY",
                                                          "old-storage-pass-phrase", 20};

// Resolves the setting against the given data directory, making and keeping a phrase there
// when none is set. Raises std::runtime_error when the settings file is unreadable or the
// phrase cannot be kept.
std::string LoadOrCreatePassPhrase(const PassPhraseSetting& setting,
                                   const std::string& dataDirectory);

// A random phrase of printable ASCII characters (no space).
std::string MakeRandomPassPhrase(std::size_t length);

}  // namespace Tavio::TavioLibs::Utils::detail
