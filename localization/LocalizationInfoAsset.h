#pragma once
// The phrase asset: every text of the game (and, per language, optional attached objects) under
// a phrase key, with named parameters; the culture table; and the application language, whose
// every read sets the main thread's culture and whose every write saves the choice and
// refreshes the live localized components.
//
// Loaded from content/localization/NAME.yaml (settings, attached objects) and the tab-separated
// phrase tables it lists (content/localization/README.md describes the format).
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "localization/CultureInfo.h"
#include "localization/CustomSystemLanguage.h"
#include "localization/ILanguageChangeListener.h"
#include "localization/SlotAsset.h"
#include "localization/SupportedLanguages.h"

namespace DoredUvuraz::LocalizationSystem::Core {

class LocalizationInfoAsset {
public:
    using AppLanguageLoadGetter = std::function<CustomSystemLanguage()>;
    using AppLanguageSaveSetter = std::function<void(CustomSystemLanguage)>;

    // One language slot of a phrase: its text and optional object, and the run-time result of
    // its last use (slots are shared: the last request's values stay on them).
    class TranslationInfo {
    public:
        static TranslationInfo Empty;  // returned for missing keys

        const std::string& RawTranslation() const { return _translation; }
        const std::string& ProcessedTranslation() const { return _processedTranslation; }
        const SlotAsset& Asset() const { return _asset; }
        CustomSystemLanguage Language() const { return _language; }
        const std::string& AssetName() const { return _assetName; }
        const std::string& AssetType() const { return _assetType; }

        void SetRawTranslation(std::string translation) { _translation = std::move(translation); }
        void SetProcessedTranslation(std::string text) { _processedTranslation = std::move(text); }
        void SetTranslationLanguage(CustomSystemLanguage language) { _language = language; }
        void SetAsset(SlotAsset asset);
        // Name: "..." and Type: "..." of the attached object, empty without one.
        void RefreshAssetDescriptions();

        // No attached object and no text.
        bool IsEmpty() const { return !_asset && _translation.empty(); }

    private:
        std::string _translation;
        std::string _assetName;
        std::string _assetType;
        SlotAsset _asset;
        std::string _processedTranslation;
        CustomSystemLanguage _language = CustomSystemLanguage::English;
    };

    // One named parameter of a phrase, written {name} in its translations.
    class ParameterInfo {
    public:
        ParameterInfo() = default;
        ParameterInfo(std::string name, std::string defaultValue)
            : _name(std::move(name)), _defaultValue(std::move(defaultValue)), Value(_defaultValue) {}
        const std::string& Name() const { return _name; }
        const std::string& DefaultValue() const { return _defaultValue; }
        void SetName(std::string name) { _name = std::move(name); }

    private:
        std::string _name;
        std::string _defaultValue;

    public:
        std::string Value;  // run-time: the default after loading, then the last value set
    };

    // One phrase: its key, one slot per supported language, its parameters.
    class PhraseInfo {
    public:
        static PhraseInfo Empty;  // no key, empty slots, no parameters: returned for missing keys
        // The support table: language value -> index of its slot (22 entries, Hugarian and
        // Hungarian being one value).
        static const std::map<CustomSystemLanguage, std::size_t>& LanguageDict();

        PhraseInfo() = default;
        explicit PhraseInfo(std::string key) : _key(std::move(key)) {}

        const std::string& Key() const { return _key; }
        void SetKey(std::string key) { _key = std::move(key); }
        std::vector<ParameterInfo>& ParameterInfos() { return _parameterInfos; }
        const std::vector<ParameterInfo>& ParameterInfos() const { return _parameterInfos; }
        TranslationInfo& Slot(std::size_t index) { return _slots.at(index); }
        const TranslationInfo& Slot(std::size_t index) const { return _slots.at(index); }

        // The slot of a language; an unsupported one gets the fallback's slot after an
        // information log.
        TranslationInfo& GetTranslationInfo(CustomSystemLanguage language,
                                            CustomSystemLanguage fallbackLanguage = CustomSystemLanguage::English);
        // Sets the value of the declared parameter of that name (exact comparison). Throws
        // std::invalid_argument when the phrase declares no such parameter.
        void SetParameterValue(const std::string& parameterName, std::string parameterValue);
        // Every parameter back to its default value.
        void ResetParameterValues();
        // Both in invariant upper case, the key contains the search text or the other way round.
        bool IsMatch(std::string_view searchString) const;

    private:
        std::string _key;
        std::array<TranslationInfo, SUPPORTED_LANGUAGE_COUNT> _slots;
        std::vector<ParameterInfo> _parameterInfos;
    };

    struct CultureInfoItem {
        CustomSystemLanguage Language;
        std::string CultureCode;
        std::shared_ptr<const CultureInfo> Culture;
    };

    // The culture table: language value -> culture, the 22 rows in slot order.
    class CultureInfoItems {
    public:
        CultureInfoItems();
        // The entry of a language; for one without an entry, an error log and the fallback's.
        const CultureInfoItem& GetCultureInfoItem(CustomSystemLanguage language,
                                                  CustomSystemLanguage fallbackLanguage) const;
        const std::vector<CultureInfoItem>& Items() const { return _items; }

    private:
        std::vector<CultureInfoItem> _items;
    };

    LocalizationInfoAsset();
    LocalizationInfoAsset(const LocalizationInfoAsset&) = delete;
    LocalizationInfoAsset& operator=(const LocalizationInfoAsset&) = delete;

    // Reads content/localization/NAME.yaml and its phrase tables; throws engine::ContentError
    // naming the file, line and field of a fault. Parameter values start at their defaults.
    static std::unique_ptr<LocalizationInfoAsset> Load(const std::string& name);

    // Stores the functions that read and save the application language.
    void Init(AppLanguageLoadGetter appLanguageLoadGetter, AppLanguageSaveSetter appLanguageSaveSetter);

    CustomSystemLanguage FallbackLanguage() const { return _fallbackLanguage; }
    void SetFallbackLanguage(CustomSystemLanguage language) { _fallbackLanguage = language; }
    const std::string& LocalizationScriptPath() const { return _localizationScriptPath; }

    // Reading: the saved language (English without a getter) when supported, else the fallback;
    // either way the main thread's culture becomes that language's.
    CustomSystemLanguage AppLanguage();
    // Writing: saves, sets the culture, refreshes every live listener, raises LanguageSet.
    void SetAppLanguage(CustomSystemLanguage language);

    const CultureInfoItems& CultureInfos() const { return _cultureInfos; }
    LanguageChangeListenerSet& LanguageChangeListeners() { return _languageChangeListeners; }
    engine::Event<CustomSystemLanguage> LanguageSet;

    static bool IsLanguageSupported(CustomSystemLanguage language);
    bool ContainsKey(const std::string& key);
    // The slot to show for a key, with fallback to the fallback language's slot when the chosen
    // one is empty; `phraseInfo` gets the phrase (PhraseInfo::Empty for a missing key).
    TranslationInfo& GetTranslationInfo(const std::string& key, PhraseInfo*& phraseInfo,
                                        std::optional<CustomSystemLanguage> requestedLanguage = std::nullopt);
    // The phrase of a key, or null (logs nothing).
    PhraseInfo* FindPhrase(const std::string& key);
    void UpdateAllLocalizationsListeners();
    // The keys in phrase order; none when there are no phrases.
    std::optional<std::vector<std::string>> PhraseInfoDictKeys();

    std::vector<PhraseInfo>& PhraseInfos() { return _phraseInfos; }

    // Sets the main thread's culture to a language's (the fallback's when it has none).
    void SetCulture(CustomSystemLanguage language);

private:
    void EnsureIndex();

    std::string _localizationScriptPath;
    CustomSystemLanguage _fallbackLanguage = CustomSystemLanguage::English;
    std::vector<PhraseInfo> _phraseInfos;

    CultureInfoItems _cultureInfos;
    LanguageChangeListenerSet _languageChangeListeners;
    std::unordered_map<std::string, std::size_t> _index;  // key -> position in _phraseInfos
    std::vector<std::string> _indexKeys;
    AppLanguageLoadGetter _appLanguageLoadGetter;
    AppLanguageSaveSetter _appLanguageSaveSetter;
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
