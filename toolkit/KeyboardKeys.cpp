#include "toolkit/KeyboardKeys.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "toolkit/Toucher.h"

std::string KeyboardKeys::KeyCharacter(const Toucher& key) {
    engine::TextLabel* label = key.GameObject().GetComponentInChildren<engine::TextLabel>();
    return label ? label->Text() : std::string();
}

std::string KeyboardKeys::WithoutLastCharacter(const std::string& text) {
    std::size_t end = text.size();
    if (end == 0) return text;
    --end;
    // Step back over continuation bytes to the lead byte of the last sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}
