#pragma once
// Reading the tab-separated phrase tables that translators edit: a header row naming the
// columns (key, parameters, one column per language slot, "#..." note columns), then one row
// per phrase. content/localization/README.md describes the format.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizationInfoAsset.h"

namespace DoredUvuraz::LocalizationSystem::Core {

struct PhraseTableRow {
    LocalizationInfoAsset::PhraseInfo phrase;
    int line = 0;
};

class PhraseTable {
public:
    // Parses a table's text; `fileName` names it in errors. Throws engine::ContentError
    // "file:line: message".
    static std::vector<PhraseTableRow> Parse(std::string_view text, const std::string& fileName);
    // The slot index of a column or field name: the slot's field name with or without its
    // leading underscore, an older field name, or the language's member name.
    static std::optional<std::size_t> SlotIndexOfName(std::string_view name);
    // Undoes the cell escapes \n, \t, \r and \\; none for any other backslash sequence.
    static std::optional<std::string> Unescape(std::string_view cell);
    static std::string Escape(std::string_view text);
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
