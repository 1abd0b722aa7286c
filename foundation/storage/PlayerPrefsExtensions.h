#pragma once
// Typed read and write of one sealed value under one sealed key in the settings store. The
// store is never saved here; callers save.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/storage/SerializationExtensions.h"
#include "platform/SettingsStore.h"

namespace Tavio::TavioLibs::Utils {

// An enumeration whose member names come from a ToString found next to it.
template <class E>
concept NamedEnumeration = std::is_enum_v<E> && requires(E e) {
    { ToString(e) } -> std::convertible_to<std::string>;
};

class PlayerPrefsExtensions {
public:
    // The key as the store holds it: the envelope of the key as a JSON string. The same key
    // gives the same text on every call, in every run.
    static std::string StoredKey(std::string_view key);

    // Once per store, before its first sealed read or write: when the pass phrase in use is
    // not the setting's, or the store holds sealed entries of which none opens with it, the
    // reason is logged with the setting's name and the store's saving is switched off for the
    // run, so that nothing is written beside or over entries of another phrase.
    static void CheckStore(platform::SettingsStore& store);

    template <class T>
    static void SetToPlayerPrefs(const T& value, std::string_view key) {
        platform::SettingsStore& store = platform::SettingsStore::Current();
        CheckStore(store);
        const std::string storedKey = StoredKey(key);
        const std::optional<std::string> storedValue = SerializationHelper<T>::Serialize(value);
        store.SetString(storedKey, storedValue.value_or(""));
    }

    template <class T, NamedEnumeration E>
    static void SetToPlayerPrefs(const T& value, E key) {
        const std::string name = ToString(key);
        SetToPlayerPrefs(value, std::string_view(name));
    }

    // The default for an absent or empty entry; otherwise the opened value, or the failure of
    // the layer that rejects it (the entry stays as it is).
    template <class T>
    static T GetFromPlayerPrefs(std::string_view key, T defaultValue = T{}) {
        platform::SettingsStore& store = platform::SettingsStore::Current();
        CheckStore(store);
        const std::string stored = store.GetString(StoredKey(key));
        if (stored.empty()) return defaultValue;
        return SerializationExtensions::Deserialize<T>(stored);
    }

    template <class T, NamedEnumeration E>
    static T GetFromPlayerPrefs(E key, T defaultValue = T{}) {
        const std::string name = ToString(key);
        return GetFromPlayerPrefs<T>(std::string_view(name), std::move(defaultValue));
    }
};

}  // namespace Tavio::TavioLibs::Utils
