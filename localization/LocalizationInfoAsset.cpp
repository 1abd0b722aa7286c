/*
 * Answers phrase lookups and manages the application language, which it doesn't store but reads
 * and saves through the two functions given to Init. A lookup goes from the key through an index
 * to the phrase, then to a language's slot, and on to the fallback's slot if that one is empty. A
 * lookup without a requested language reads AppLanguage and so sets the current culture too.
 */
#include "localization/LocalizationInfoAsset.h"

#include "engine/Log.h"

namespace DoredUvuraz::LocalizationSystem::Core {

using TranslationInfo = LocalizationInfoAsset::TranslationInfo;
using PhraseInfo = LocalizationInfoAsset::PhraseInfo;

LocalizationInfoAsset::CultureInfoItems::CultureInfoItems() {
    for (const auto& row : SupportedLanguages()) {
        std::string code(row.cultureCode);
        _items.push_back({row.language, code, CultureInfo::Get(code)});
    }
}

const LocalizationInfoAsset::CultureInfoItem& LocalizationInfoAsset::CultureInfoItems::GetCultureInfoItem(
    CustomSystemLanguage language, CustomSystemLanguage fallbackLanguage) const {
    for (const auto& item : _items)
        if (item.Language == language) return item;
    engine::Log::Error("GetCultureInfoItem() --> Requested language (" + LanguageName(language) +
                       ") doesn't exist! Returning default one.");
    for (const auto& item : _items)
        if (item.Language == fallbackLanguage) return item;
    return _items.front();  // the fallback is always supported (checked at load)
}

LocalizationInfoAsset::LocalizationInfoAsset() = default;

void LocalizationInfoAsset::Init(AppLanguageLoadGetter appLanguageLoadGetter,
                                 AppLanguageSaveSetter appLanguageSaveSetter) {
    _appLanguageLoadGetter = std::move(appLanguageLoadGetter);
    _appLanguageSaveSetter = std::move(appLanguageSaveSetter);
}

void LocalizationInfoAsset::SetCulture(CustomSystemLanguage language) {
    const auto& item = _cultureInfos.GetCultureInfoItem(language, _fallbackLanguage);
    CultureInfo::SetCurrentCulture(*item.Culture);
}

CustomSystemLanguage LocalizationInfoAsset::AppLanguage() {
    const CustomSystemLanguage language =
        _appLanguageLoadGetter ? _appLanguageLoadGetter() : CustomSystemLanguage::English;
    // An unsupported saved value isn't overwritten; the fallback stands in for it on this read,
    // and the culture follows the language returned.
    if (IsLanguageSupported(language)) {
        SetCulture(language);
        return language;
    }
    SetCulture(_fallbackLanguage);
    return _fallbackLanguage;
}

void LocalizationInfoAsset::SetAppLanguage(CustomSystemLanguage language) {
    // The save comes first because UpdateAllLocalizationsListeners reads the language back through
    // the getter.
    if (_appLanguageSaveSetter) _appLanguageSaveSetter(language);
    SetCulture(language);
    UpdateAllLocalizationsListeners();
}

void LocalizationInfoAsset::UpdateAllLocalizationsListeners() {
    _languageChangeListeners.NotifyAll();
    // Subscribers get AppLanguage's answer, not the value passed to SetAppLanguage, so an
    // unsupported choice reaches them as the fallback.
    LanguageSet.Invoke(AppLanguage());
}

bool LocalizationInfoAsset::IsLanguageSupported(CustomSystemLanguage language) {
    return SlotIndexOf(language).has_value();
}

void LocalizationInfoAsset::EnsureIndex() {
    // The index is built once and kept while it has entries, so the phrases must be in place
    // before the first lookup.
    if (!_index.empty()) return;
    _index.clear();
    _indexKeys.clear();
    for (std::size_t i = 0; i < _phraseInfos.size(); ++i) {
        // Keys are unique (the loader refuses duplicates); should a tool add one twice, the
        // first phrase keeps the key.
        if (_index.emplace(_phraseInfos[i].Key(), i).second) _indexKeys.push_back(_phraseInfos[i].Key());
    }
}

bool LocalizationInfoAsset::ContainsKey(const std::string& key) {
    EnsureIndex();
    return _index.count(key) != 0;
}

PhraseInfo* LocalizationInfoAsset::FindPhrase(const std::string& key) {
    EnsureIndex();
    auto it = _index.find(key);
    // The pointer leads into _phraseInfos and is valid only until that vector reallocates.
    return it == _index.end() ? nullptr : &_phraseInfos[it->second];
}

std::optional<std::vector<std::string>> LocalizationInfoAsset::PhraseInfoDictKeys() {
    if (_phraseInfos.empty()) return std::nullopt;
    EnsureIndex();
    return _indexKeys;
}

TranslationInfo& LocalizationInfoAsset::GetTranslationInfo(const std::string& key, PhraseInfo*& phraseInfo,
                                                           std::optional<CustomSystemLanguage> requestedLanguage) {
    // Set before the checks, so that the error returns leave the caller with a usable phrase
    // rather than a null pointer.
    phraseInfo = &PhraseInfo::Empty;
    if (key.empty()) {
        engine::Log::Error("Key cannot be null!");
        return TranslationInfo::Empty;
    }
    PhraseInfo* phrase = FindPhrase(key);
    if (!phrase) {
        engine::Log::Error("There is no such key! --> " + key);
        return TranslationInfo::Empty;
    }
    phraseInfo = phrase;
    CustomSystemLanguage language = requestedLanguage ? *requestedLanguage : AppLanguage();
    TranslationInfo* slot = &phrase->GetTranslationInfo(language, _fallbackLanguage);
    // For example, with English as fallback, a phrase with neither text nor object for Hungarian
    // gives its English slot, marked English. If that slot is empty too, it is still returned.
    if (slot->IsEmpty()) {
        slot = &phrase->GetTranslationInfo(_fallbackLanguage, _fallbackLanguage);
        language = _fallbackLanguage;
    }
    slot->SetTranslationLanguage(language);
    return *slot;
}

}  // namespace DoredUvuraz::LocalizationSystem::Core
