// Reading the phrase asset from content: the settings file and the phrase tables it lists.
#include <fstream>
#include <map>
#include <sstream>

#include "engine/ContentValue.h"
#include "localization/LocalizationInfoAsset.h"
#include "localization/PhraseTable.h"
#include "platform/Paths.h"

namespace DoredUvuraz::LocalizationSystem::Core {
namespace {

using engine::ContentError;
using engine::ContentValue;

// A field under its name or its older name without the leading underscore.
const ContentValue* Field(const ContentValue& map, std::string_view name) {
    // Dropping the first character turns "_slotAssets" into "slotAssets". The name with the
    // underscore wins when both are present.
    if (const ContentValue* v = map.Find(name)) return v;
    return map.Find(name.substr(1));
}

std::string Scalar(const ContentValue& v, const std::string& where) {
    // A field without a value reads as an empty text; a list or a map is refused.
    if (v.kind == ContentValue::Kind::Null) return {};
    if (v.kind != ContentValue::Kind::Scalar) throw ContentError(where + ": expected a text");
    return v.scalar;
}

std::string ReadFile(const std::string& path) {
    // Binary mode hands the bytes to the table parser as stored, with no conversion of line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": file not found");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// The order matters: field names are checked first, then settings are read, then phrases, then
// attached objects, which need their phrase to exist. A fault throws at once, and the unique_ptr
// frees the unfinished asset.
std::unique_ptr<LocalizationInfoAsset> LocalizationInfoAsset::Load(const std::string& name) {
    const std::string folder = platform::ContentDirectory() + "/localization/";
    const std::string file = folder + name + ".yaml";
    const std::string shownFile = "localization/" + name + ".yaml";
    auto doc = engine::LoadContentFile(file);
    if (doc->kind != ContentValue::Kind::Map) throw ContentError(shownFile + ": expected a map of fields");

    static const std::vector<std::string_view> known = {"_localizationScriptPath", "_fallbackLanguage",
                                                        "_phraseTables", "_slotAssets"};
    // An unknown name is an error, so that a misspelt field isn't silently ignored.
    for (auto& [key, value] : doc->map) {
        bool ok = false;
        for (auto k : known) ok = ok || key == k || key == k.substr(1);
        if (!ok) throw ContentError(shownFile + ": " + key + ": unknown field");
    }

    auto asset = std::make_unique<LocalizationInfoAsset>();
    if (auto* v = Field(*doc, "_localizationScriptPath"))
        asset->_localizationScriptPath = Scalar(*v, shownFile + ": _localizationScriptPath");
    if (auto* v = Field(*doc, "_fallbackLanguage")) {
        std::string text = Scalar(*v, shownFile + ": _fallbackLanguage");
        auto language = LanguageFromName(text);
        if (!language) {
            // A text that is no language name is tried as the enum's number. A failed conversion
            // leaves the language unset, and the check below reports it with the field's name.
            try {
                language = static_cast<CustomSystemLanguage>(std::stoi(text));
            } catch (const std::exception&) {
            }
        }
        if (!language || !IsLanguageSupported(*language))
            throw ContentError(shownFile + ": _fallbackLanguage: \"" + text + "\" is not a supported language");
        asset->_fallbackLanguage = *language;
    }

    // Phrases, table by table; a key may appear once in the whole asset.
    std::map<std::string, std::string> origin;  // key -> "file:line"
    if (auto* tables = Field(*doc, "_phraseTables")) {
        if (tables->kind != ContentValue::Kind::Sequence)
            throw ContentError(shownFile + ": _phraseTables: expected a list of file names");
        for (const ContentValue& entry : tables->items) {
            // A null entry gives an empty name, which the check below refuses like an absolute
            // path, a ".." or a backslash.
            const std::string tableName = Scalar(entry, shownFile + ": _phraseTables");
            // Tables stay inside this folder.
            if (tableName.empty() || tableName.front() == '/' || tableName.find("..") != std::string::npos ||
                tableName.find('\\') != std::string::npos)
                throw ContentError(shownFile + ": _phraseTables: \"" + tableName + "\" is not a file of this folder");
            const std::string shownTable = "localization/" + tableName;
            for (auto& row : PhraseTable::Parse(ReadFile(folder + tableName), shownTable)) {
                std::string where = shownTable + ":" + std::to_string(row.line);
                // On a duplicate key, emplace adds nothing and returns the existing entry, so the
                // message can name both places.
                auto [it, added] = origin.emplace(row.phrase.Key(), where);
                if (!added)
                    throw ContentError(where + ": key \"" + row.phrase.Key() + "\" is already in " + it->second);
                // Moved last, because the duplicate check and its message still read the key.
                asset->_phraseInfos.push_back(std::move(row.phrase));
            }
        }
    }

    // Objects attached to slots.
    if (auto* list = Field(*doc, "_slotAssets")) {
        // The position in the list, counted from 0, identifies an entry in messages.
        if (list->kind == ContentValue::Kind::Sequence) {
            for (std::size_t i = 0; i < list->items.size(); ++i) {
                const ContentValue& e = list->items[i];
                const std::string where = shownFile + ": _slotAssets[" + std::to_string(i) + "]";
                if (e.kind != ContentValue::Kind::Map) throw ContentError(where + ": expected a map");
                // Each field read through this is required: a third entry without a type fails
                // with "_slotAssets[2]: type: missing" after the file name.
                auto text = [&](std::string_view field) {
                    const ContentValue* v = e.Find(field);
                    if (!v) throw ContentError(where + ": " + std::string(field) + ": missing");
                    return Scalar(*v, where + ": " + std::string(field));
                };
                const std::string key = text("key"), languageName = text("language");
                auto slot = PhraseTable::SlotIndexOfName(languageName);
                if (!slot) throw ContentError(where + ": language: \"" + languageName + "\" is not a supported language");
                PhraseInfo* phrase = nullptr;
                // Keys are already known to be unique, so a plain scan finds the one phrase. The
                // lookup index isn't built during loading.
                for (auto& p : asset->_phraseInfos)
                    if (p.Key() == key) phrase = &p;
                if (!phrase) throw ContentError(where + ": key: no phrase \"" + key + "\"");
                try {
                    phrase->Slot(*slot).SetAsset(SlotAssetTypes::Load(text("type"), text("name")));
                } catch (const ContentError& error) {
                    // The object loader gets only a type and a name, so the entry's place is put
                    // in front of its message here.
                    throw ContentError(where + ": " + error.what());
                }
            }
        } else if (list->kind != ContentValue::Kind::Null) {
            // A null value doesn't come here and counts as no entries, whereas _phraseTables must
            // be a list whenever it is present.
            throw ContentError(shownFile + ": _slotAssets: expected a list");
        }
    }
    // The language functions aren't set yet; LocalizationManager passes them through Init after
    // this returns.
    return asset;
}

}  // namespace DoredUvuraz::LocalizationSystem::Core
