/*
 * Reads a tab-separated phrase table into rows and converts cell text to and from its escaped
 * form. Parse takes the first line that is neither blank nor a # line as the header, which fixes
 * the meaning of each column by position; every later row is read against it. Cells are split
 * before they are unescaped, so an escaped tab or line break never divides a cell. The first error
 * throws ContentError with file and line, and no partial table is returned.
 */
#include "localization/PhraseTable.h"

#include <set>

#include "engine/Fields.h"

namespace DoredUvuraz::LocalizationSystem::Core {
namespace {

// Keeps empty parts, so a cell's index always equals its column's index: "a", tab, tab, "b" gives
// three parts, the middle one empty. Empty text gives one empty part. The parts are views into the
// text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool IsBlank(std::string_view line) {
    return Trim(line).empty();
}

enum class Column { Key, Parameters, Slot, Note };

struct ColumnInfo {
    Column kind;
    std::size_t slot = 0;
    std::string name;
};

}  // namespace

// Tries the slot names first: as written, without their first character, or in the older form.
// Only then is the name read as a language name. An unknown name gives nullopt, which Parse
// reports as an unknown column.
std::optional<std::size_t> PhraseTable::SlotIndexOfName(std::string_view name) {
    auto table = SupportedLanguages();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& row = table[i];
        if (name == row.phraseSlot || name == row.phraseSlot.substr(1) ||
            (!row.olderPhraseSlot.empty() && name == row.olderPhraseSlot))
            return i;
    }
    if (auto language = LanguageFromName(name)) return SlotIndexOf(*language);
    return std::nullopt;
}

std::optional<std::string> PhraseTable::Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out.push_back(cell[i]);
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the end of the cell has
        // none and makes the whole cell invalid.
        if (++i == cell.size()) return std::nullopt;
        switch (cell[i]) {
            case 'n': out.push_back('\n'); break;
            case 't': out.push_back('\t'); break;
            case 'r': out.push_back('\r'); break;
            case '\\': out.push_back('\\'); break;
            default: return std::nullopt;
        }
    }
    return out;
}

// The inverse of Unescape: a backslash is doubled, so a text holding a literal backslash and n
// comes back as those two characters and not as a line break.
std::string PhraseTable::Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

std::vector<PhraseTableRow> PhraseTable::Parse(std::string_view text, const std::string& fileName) {
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first header name and keep
    // "key" from being recognised.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    auto fail = [&](int line, const std::string& message) -> void {
        throw engine::ContentError(fileName + ":" + std::to_string(line) + ": " + message);
    };

    std::vector<ColumnInfo> columns;
    std::vector<PhraseTableRow> rows;
    std::set<std::string> keys;
    int lineNo = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Counted before blank and # lines are skipped, so error messages give the line's real
        // position in the file.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The blank test comes first, so front() is never called on an empty line. A # counts only
        // as the very first character; an indented one is read as data.
        if (IsBlank(line) || line.front() == '#') continue;
        auto cells = Split(line, '\t');

        if (columns.empty()) {  // the header
            bool hasKey = false;
            std::set<std::string> seen;
            for (std::string_view raw : cells) {
                std::string name(Trim(raw));
                const bool note = name.empty() || name.front() == '#';  // ignored columns
                if (!note && !seen.insert(name).second) fail(lineNo, "column \"" + name + "\" appears twice");
                if (note) {
                    columns.push_back({Column::Note, 0, name});
                } else if (name == "key" || name == "_key") {
                    columns.push_back({Column::Key, 0, name});
                    hasKey = true;
                } else if (name == "parameters" || name == "_parameterInfos" || name == "parameterInfos") {
                    columns.push_back({Column::Parameters, 0, name});
                } else if (auto slot = SlotIndexOfName(name)) {
                    // The same language can be named in several ways, which the check on equal
                    // names misses, so slots are compared by index as well.
                    for (auto& c : columns)
                        if (c.kind == Column::Slot && c.slot == *slot)
                            fail(lineNo, "columns \"" + c.name + "\" and \"" + name + "\" are the same language");
                    columns.push_back({Column::Slot, *slot, name});
                } else {
                    fail(lineNo, "unknown column \"" + name + "\"");
                }
            }
            if (!hasKey) fail(lineNo, "the header has no \"key\" column");
            continue;
        }

        // Too many cells is an error, and the check also keeps columns[i] in range below. Too few
        // is allowed: slots without a cell keep their initial text.
        if (cells.size() > columns.size())
            fail(lineNo, "the row has " + std::to_string(cells.size()) + " cells, the header names " +
                             std::to_string(columns.size()) + " columns");
        PhraseTableRow row;
        row.line = lineNo;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const ColumnInfo& column = columns[i];
            // Note cells are skipped before unescaping, so they may hold any backslashes.
            if (column.kind == Column::Note) continue;
            auto value = Unescape(cells[i]);
            if (!value) fail(lineNo, "column " + column.name + ": a backslash that is not \\n, \\t, \\r or \\\\");
            switch (column.kind) {
                case Column::Key:
                    row.phrase.SetKey(std::move(*value));
                    break;
                case Column::Parameters: {
                    std::set<std::string> names;
                    // Entries are split after unescaping: "level_no=1; name" gives level_no the
                    // default "1" and name an empty one. Only the first = separates, so "a=b=c"
                    // gives a the default "b=c". Empty entries, such as one after a closing
                    // semicolon, are ignored.
                    for (std::string_view entry : Split(*value, ';')) {
                        entry = Trim(entry);
                        if (entry.empty()) continue;
                        std::size_t eq = entry.find('=');
                        std::string name(Trim(entry.substr(0, eq)));
                        std::string defaultValue(eq == std::string_view::npos ? "" : Trim(entry.substr(eq + 1)));
                        if (name.empty()) fail(lineNo, "column " + column.name + ": a parameter without a name");
                        if (!names.insert(name).second)
                            fail(lineNo, "column " + column.name + ": parameter \"" + name + "\" appears twice");
                        row.phrase.ParameterInfos().emplace_back(std::move(name), std::move(defaultValue));
                    }
                    break;
                }
                case Column::Slot:
                    row.phrase.Slot(column.slot).SetRawTranslation(std::move(*value));
                    break;
                case Column::Note:
                    break;
            }
        }
        // Checked after the whole row because the key column may stand anywhere, and a short row
        // may not reach it.
        if (row.phrase.Key().empty()) fail(lineNo, "the row has no key");
        // Keys are compared exactly as unescaped, without trimming, so a key with a trailing space
        // counts as a different one.
        if (!keys.insert(row.phrase.Key()).second) fail(lineNo, "key \"" + row.phrase.Key() + "\" appears twice");
        rows.push_back(std::move(row));
    }
    // An empty table is a file that lost its content, not a table without phrases.
    if (rows.empty()) throw engine::ContentError(fileName + ": the phrase table is empty");
    return rows;
}

}  // namespace DoredUvuraz::LocalizationSystem::Core
