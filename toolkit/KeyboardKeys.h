#pragma once
// What the on-screen keyboards share: the character a key types and the display's text edits.
#include <string>

class Toucher;

class KeyboardKeys {
public:
    // The text of the first text label on the key's object or its active children; empty when
    // there is none.
    static std::string KeyCharacter(const Toucher& key);
    // `text` without its last character (a whole UTF-8 sequence); empty text stays empty.
    static std::string WithoutLastCharacter(const std::string& text);
};
