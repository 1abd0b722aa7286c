/*
 * Implements the phrase side of the asset: language slots, parameter values and key search. A
 * phrase keeps its slots in the order of SupportedLanguages(), and LanguageDict maps a language to
 * that position, so the table and the slots must keep the same order.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "localization/LocalizationInfoAsset.h"

namespace DoredUvuraz::LocalizationSystem::Core {

using TranslationInfo = LocalizationInfoAsset::TranslationInfo;
using PhraseInfo = LocalizationInfoAsset::PhraseInfo;

TranslationInfo TranslationInfo::Empty;
PhraseInfo PhraseInfo::Empty;

void TranslationInfo::SetAsset(SlotAsset asset) {
    _asset = std::move(asset);
    // The descriptions are derived from the asset, so they are rebuilt with each assignment; an
    // empty asset clears both.
    RefreshAssetDescriptions();
}

void TranslationInfo::RefreshAssetDescriptions() {
    if (!_asset) {
        _assetName.clear();
        _assetType.clear();
        return;
    }
    _assetName = "Name: \"" + _asset.name + "\"";
    _assetType = "Type: \"" + _asset.typeName + "\"";
}

const std::map<CustomSystemLanguage, std::size_t>& PhraseInfo::LanguageDict() {
    // Built once on first use and shared by all phrases. If the table listed a language twice,
    // emplace would keep the first row's index.
    static const std::map<CustomSystemLanguage, std::size_t> dict = [] {
        std::map<CustomSystemLanguage, std::size_t> d;
        auto table = SupportedLanguages();
        for (std::size_t i = 0; i < table.size(); ++i) d.emplace(table[i].language, i);
        return d;
    }();
    return dict;
}

TranslationInfo& PhraseInfo::GetTranslationInfo(CustomSystemLanguage language,
                                                 CustomSystemLanguage fallbackLanguage) {
    const auto& dict = LanguageDict();
    if (auto it = dict.find(language); it != dict.end()) return _slots[it->second];
    engine::Log::Info("Language isn't supported, fallback language will be used --> " +
                      LanguageName(fallbackLanguage));
    auto fallback = dict.find(fallbackLanguage);
    // If the fallback is not supported either, slot 0 is used, so the caller always gets a
    // reference into this phrase.
    return _slots[fallback != dict.end() ? fallback->second : 0];
}

void PhraseInfo::SetParameterValue(const std::string& parameterName, std::string parameterValue) {
    for (auto& p : _parameterInfos) {
        if (p.Name() == parameterName) {
            p.Value = std::move(parameterValue);
            return;
        }
    }
    // An unknown name is an error of the caller and throws; no parameter is added or changed.
    throw std::invalid_argument("SetParameterValue() --> Phrase \"" + _key + "\" has no parameter \"" +
                                parameterName + "\"");
}

void PhraseInfo::ResetParameterValues() {
    for (auto& p : _parameterInfos) p.Value = p.DefaultValue();
}

bool PhraseInfo::IsMatch(std::string_view searchString) const {
    auto upper = [](std::string_view s) { return CultureInfo::Get("")->ToUpper(s); };
    const std::string key = upper(_key);
    const std::string search = upper(searchString);
    // Matches in both directions, ignoring case: "shop" finds _SHOP, and so does the longer
    // "_shop_icon". An empty search matches every key.
    return key.find(search) != std::string::npos || search.find(key) != std::string::npos;
}

}  // namespace DoredUvuraz::LocalizationSystem::Core
