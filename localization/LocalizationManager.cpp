/*
 * Turns a phrase key into finished text and shows it on a label. A request finds the slot, loading
 * the asset on first use, then fills in parameters and applies casing; for a label it also picks
 * the font and reverses right-to-left text. The asset, the language functions and a text buffer
 * sit in one shared state, which ResetManager clears. Slots are shared as well, so each request
 * overwrites the processed text of the last one. Nothing here takes a lock, so calls must not run
 * at the same time.
 */
#include "localization/LocalizationManager.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "localization/FontMapContainer.h"
#include "localization/RightToLeftFixer.h"

namespace DoredUvuraz::LocalizationSystem::Core {
namespace {

using Asset = Core::LocalizationInfoAsset;

struct ManagerState {
    std::unique_ptr<Asset> asset;
    Asset::AppLanguageLoadGetter loadGetter;
    Asset::AppLanguageSaveSetter saveSetter;
    std::string rightToLeftBuilder;  // shared by every right-to-left text
};

// A function-local static is built on first use, so code running during static initialisation can
// reach it too.
ManagerState& State() {
    static ManagerState state;
    return state;
}

// Each engine run starts without an asset, language functions or listeners.
void ResetManager() {
    // Frees every slot and the listener set, so no reference into the asset may be kept across
    // runs. The next access loads it again.
    State().asset.reset();
    State().loadGetter = nullptr;
    State().saveSetter = nullptr;
    State().rightToLeftBuilder.clear();
    // Room for 2048 bytes up front spares the buffer repeated growth.
    State().rightToLeftBuilder.reserve(2048);
    LocalizationManager::LanguageSet.Clear();
    FontMapContainer::FontMapChanged.Clear();
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) return;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Continues behind the inserted text, so a replacement containing the pattern isn't
        // replaced again: "a" to "aa" turns "ba" into "baa", and the search goes on at 3 and ends.
        pos += to.size();
    }
}

// The raw text with every declared parameter's placeholder replaced by its current value.
void ProcessTranslation(Asset::TranslationInfo& slot, const Asset::PhraseInfo& phrase) {
    // Starts from the raw text each time, because a processed text has lost its placeholders. A
    // {name} that no parameter declares stays as written.
    std::string text = slot.RawTranslation();
    for (const auto& parameter : phrase.ParameterInfos()) {
        if (parameter.Name().empty()) continue;
        ReplaceAll(text, "{" + parameter.Name() + "}", parameter.Value);
    }
    slot.SetProcessedTranslation(std::move(text));
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A byte that can't start a character, or a sequence cut off by the end of the text, gives
        // one U+FFFD and moves on one byte. This check keeps the reads below within the text.
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For D8 A7, extra is 1 and 0xD8 & 0x1F is 0x18;
        // the next byte adds 0x27, giving (0x18 << 6) | 0x27 = 0x627.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only its first byte is skipped, so D8 41 gives U+FFFD and then
        // still the letter A.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

// The reverse of DecodeUtf8, choosing the shortest form for the value: 0x627 is below 0x800 and
// gives 0xC0 | 0x18 = D8 and 0x80 | 0x27 = A7.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Sets the label's font, material and direction for the language of its text; every failure
// is logged and leaves the label's font as it was.
std::shared_ptr<FontInfoAsset> UpdateFontInfo(engine::TextLabel& label, CustomSystemLanguage language) {
    auto* container = label.GameObject().GetComponent<FontMapContainer>();
    if (!container) {
        engine::Log::Error("UpdateFontInfo() --> FontMapContainer couldn't be found!");
        return nullptr;
    }
    if (!container->FontMap()) {
        engine::Log::Error("UpdateFontInfo() --> fontMap cannot be null!");
        return nullptr;
    }
    auto font = container->FontMap()->GetFontInfoAsset(language, LocalizationManager::LocalizationInfoAsset().FallbackLanguage());
    if (!font) {
        engine::Log::Error("UpdateFontInfo() --> fontInfoAsset cannot be null!");
        return nullptr;
    }
    // Emptied before the font changes; Localize sets the new text afterwards, so the old text is
    // never paired with the new font.
    label.SetText({});
    label.SetFont(font->Font());
    label.SetFontSharedMaterial(font->Material());
    label.SetIsRightToLeftText(font->RightToLeft());
    return font;
}

}  // namespace

void LocalizationManager::Init(Asset::AppLanguageLoadGetter appLanguageLoadGetter,
                               Asset::AppLanguageSaveSetter appLanguageSaveSetter) {
    // The functions are only stored here and reach the asset when it is created, so this must run
    // before the first access to the asset.
    State().loadGetter = std::move(appLanguageLoadGetter);
    State().saveSetter = std::move(appLanguageSaveSetter);
}

Asset& LocalizationManager::LocalizationInfoAsset() {
    auto& state = State();
    if (!state.asset) {
        try {
            state.asset = Asset::Load(std::string(RESOURCE_NAME));
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("LocalizationInfoAsset couldn't be loaded: ") + error.what());
            // An empty asset takes the place of one that failed to load, so callers still get a
            // valid reference and the load isn't tried again on each access.
            state.asset = std::make_unique<Asset>();
        }
        state.asset->Init(state.loadGetter, state.saveSetter);
        // Forwards the asset's event to the manager's static one, whose subscribers therefore
        // needn't wait for the asset to exist.
        state.asset->LanguageSet.Add([](CustomSystemLanguage language) { LanguageSet.Invoke(language); });
    }
    return *state.asset;
}

LocalizationManager::TranslationInfo& LocalizationManager::GetTranslationInfo(
    const std::string& localizationKey, PhraseInfo*& phraseInfo, std::optional<CustomSystemLanguage> requestedLanguage) {
    return LocalizationInfoAsset().GetTranslationInfo(localizationKey, phraseInfo, requestedLanguage);
}

LocalizationManager::TranslationInfo& LocalizationManager::GetProcessedTranslationInfo(const std::string& localizationKey) {
    PhraseInfo* phrase = nullptr;
    TranslationInfo& slot = GetTranslationInfo(localizationKey, phrase);
    // Uses the values the parameters hold now, without a reset, and applies no casing.
    ProcessTranslation(slot, *phrase);
    return slot;
}

LocalizedString LocalizationManager::GetTranslation(const std::string& localizationKey,
                                                    std::optional<CustomSystemLanguage> requestedLanguage,
                                                    LetterCasing letterCasing, const ParameterSetter& parameterSetter) {
    PhraseInfo* phrase = nullptr;
    TranslationInfo& slot = GetTranslationInfo(localizationKey, phrase, requestedLanguage);
    if (parameterSetter) {
        // Each request starts from the defaults, so no value of an earlier request for the same
        // phrase shows in this one. The empty phrase of a missing key has nothing to set.
        if (phrase != &PhraseInfo::Empty) {
            phrase->ResetParameterValues();
            parameterSetter(*phrase);
        }
        ProcessTranslation(slot, *phrase);
    } else {
        slot.SetProcessedTranslation(slot.RawTranslation());
    }
    // Casing comes last so that inserted values are cased too. Done earlier, it would turn {name}
    // into {NAME}, which no longer matches the parameter.
    slot.SetProcessedTranslation(ConvertCasing(slot.ProcessedTranslation(), letterCasing));
    return LocalizedString::From(slot);
}

std::optional<LocalizedString> LocalizationManager::Localize(const std::string& localizationKey,
                                                             engine::Ref<engine::TextLabel> label,
                                                             std::optional<CustomSystemLanguage> requestedLanguage,
                                                             LetterCasing letterCasing,
                                                             const ParameterSetter& parameterSetter) {
    engine::TextLabel* target = label.Get();
    if (!target) {
        engine::Log::Error("Localize() --> textMeshProText parameter cannot be null!");
        return std::nullopt;
    }
    LocalizedString result = GetTranslation(localizationKey, requestedLanguage, letterCasing, parameterSetter);
    // The font follows the language the text came from, so a text taken from the fallback's slot
    // gets the fallback's font.
    auto font = UpdateFontInfo(*target, result.Language);
    std::string text = result.Translation;
    // Doubled quotation marks become single ones on the label only; the returned result keeps
    // them.
    ReplaceAll(text, "\"\"", "\"");
    // The font decides the direction, so this has to follow UpdateFontInfo. Without a font the
    // text is shown in its stored order.
    if (font && font->RightToLeft()) text = GetRightToLeftFixedText(text);
    target->SetText(std::move(text));
    return result;
}

LocalizationManager::TranslationInfo& LocalizationManager::LocalizedAssetSlot(
    const std::string& localizationKey, std::optional<CustomSystemLanguage> language) {
    PhraseInfo* phrase = nullptr;
    TranslationInfo& slot = GetTranslationInfo(localizationKey, phrase);
    if (!language || phrase == &PhraseInfo::Empty) return slot;
    // An explicitly given language keeps its slot even when that is empty; only an unsupported
    // language leads to the fallback's.
    TranslationInfo& chosen = phrase->GetTranslationInfo(*language, LocalizationInfoAsset().FallbackLanguage());
    chosen.SetTranslationLanguage(*language);
    return chosen;
}

std::string LocalizationManager::ConvertCasing(std::string_view value, LetterCasing letterCasing) {
    switch (letterCasing) {
        // Casing follows the current culture, not the language requested for the text.
        case LetterCasing::UpperCase: return CultureInfo::CurrentCulture()->ToUpper(value);
        case LetterCasing::LowerCase: return CultureInfo::CurrentCulture()->ToLower(value);
        case LetterCasing::Default: break;
    }
    return std::string(value);
}

std::string LocalizationManager::GetRightToLeftFixedText(std::string_view value) {
    if (value.empty()) return std::string(value);
    std::string& builder = State().rightToLeftBuilder;
    builder.clear();
    RightToLeftFixer::Fix(value, builder, /*farsi=*/true, /*fixTags=*/true, /*preserveNumbers=*/true);
    // Decoded into a separate string, because the buffer is cleared and refilled with the result.
    std::u32string chars = DecodeUtf8(builder);
    builder.clear();
    // Reverses whole characters, since reversing bytes would break multi-byte sequences.
    for (auto it = chars.rbegin(); it != chars.rend(); ++it) AppendUtf8(builder, *it);
    return builder;
}

std::shared_ptr<const CultureInfo> LocalizationManager::GetCultureInfo(CustomSystemLanguage language) {
    // Reads the table only; the overload without a language goes through AppLanguage and so also
    // sets the current culture.
    auto& asset = LocalizationInfoAsset();
    return asset.CultureInfos().GetCultureInfoItem(language, asset.FallbackLanguage()).Culture;
}

std::shared_ptr<const CultureInfo> LocalizationManager::GetCultureInfo() {
    return GetCultureInfo(LocalizationInfoAsset().AppLanguage());
}

}  // namespace DoredUvuraz::LocalizationSystem::Core

// Both hooks take the same function, which can run twice in a row because each of its steps also
// works on a cleared state.
ZERBIN_ENGINE_SYSTEM(LocalizationManager, DoredUvuraz::LocalizationSystem::Core::ResetManager,
                     DoredUvuraz::LocalizationSystem::Core::ResetManager)
