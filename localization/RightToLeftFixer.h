#pragma once
// Shapes right-to-left text for a label renderer that draws characters from left to right:
// Arabic letters take their joined presentation forms, and each line is put in visual order
// (the paragraph direction is right to left). The result is meant to be reversed, as a label
// that draws right to left wants its text (LocalizationManager does that): it is the visual
// order, except that rich-text tags are written back to front so that the reversal restores
// them.
#include <string>
#include <string_view>

namespace DoredUvuraz::LocalizationSystem::Core {

struct RightToLeftFixer {
    // farsi: Persian digits when digits are converted; fixTags: rich-text tags (<...>) are kept
    // whole and in reading order; preserveNumbers: Latin digits are kept (else converted to
    // Arabic-Indic or Persian ones).
    static void Fix(std::string_view text, std::string& output, bool farsi, bool fixTags,
                    bool preserveNumbers);
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
