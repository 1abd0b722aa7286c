/*
 * Moves between JSON values and text, and turns the JSON library's exceptions into
 * JsonReadException in both directions. Writing takes two passes, as the library's dump leaves
 * characters beyond ASCII unescaped and the second pass escapes three of them.
 */
#include "foundation/storage/JsonText.h"

namespace Tavio::TavioLibs::Utils::detail {

std::string DumpJson(const nlohmann::json& value) {
    std::string text;
    try {
        text = value.dump();
    } catch (const nlohmann::json::exception& e) {
        throw JsonReadException(e.what());  // text that is not UTF-8
    }
    // These characters only occur inside strings, as whole UTF-8 sequences.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // U+0085 is the byte pair C2 85. The length test comes first, so that a C2 at the very end
        // is copied instead of reading past the text.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85) {
            out += "\\u0085";
            i += 1;
        } else if (c == 0xE2 && i + 2 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

nlohmann::json ParseJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw JsonReadException(e.what());
    }
}

}  // namespace Tavio::TavioLibs::Utils::detail
