// Level 11: a locked phone. Tapping it opens the keyboard of the player's language; the typed
// letters fill the phone's slots, and once every slot is full the text is checked against the
// password of that language (case does not matter).
#include <map>

#include "levels/LevelSupport.h"
#include "shell/LanguageDictionaries.h"
#include "shell/LocalizeLevel.h"
#include "state/PlayerPrefsManager.h"
#include "toolkit/KeyboardKeys.h"

namespace {

using Language = DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage;
using Slots = std::vector<engine::Ref<engine::TextLabel>>;

// The characters of UTF-8 text, one whole sequence each.
std::vector<std::string> Utf8Characters(const std::string& text) {
    std::vector<std::string> out;
    // The loop has no step of its own, as each pass moves on by the length it took. A sequence cut
    // short by the end of the text gives a shorter last piece, since substr stops there.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length: 0x41 gives 1, 0xC3 gives 2, 0xE3 gives 3 and 0xF0 gives
        // 4. After the ASCII test the bounds run downwards, because 0xF0 would also pass the tests
        // for 0xE0 and 0xC0. A continuation byte (0x80 to 0xBF) in this place is taken alone, so
        // that the loop still advances.
        const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// A code point in capitals, by the simple case mapping of the invariant culture for the
// scripts with case that the passwords use (Latin, Greek, Cyrillic); others stay as they are.
char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c == 0xB5) return 0x39C;
    // Small letters here lie 0x20 above their capitals, so 0xE9 becomes 0xC9. 0xF7 is the division
    // sign and has no case.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';
    // In these ranges each capital is even and its small letter is the next number, so clearing
    // the lowest bit turns 0x11F into 0x11E and leaves 0x11E alone. 0x130 and 0x131 are not such a
    // pair and stay outside.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c & ~char32_t{1};
    // Here the capital is the odd number: 0x142 becomes 0x141, and 0x141 stays.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c == 0x17F) return U'S';
    // The final sigma shares its capital with 0x3C3. It must be caught before the next range,
    // which would turn it into 0x3A2.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    // This row lies 0x50 above its capitals, not 0x20 as the one before: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// The code point that one UTF-8 character (a whole sequence) encodes.
char32_t CodePoint(const std::string& character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead;
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For C3 A9 the lead gives 3, and 3 shifted by 6 with 0x29 added makes 0xE9.
    char32_t c = lead & (0x7F >> character.size());
    for (std::size_t i = 1; i < character.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    return c;
}

// Equal ignoring case, character by character (an ordinal comparison in capitals).
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    const std::vector<std::string> x = Utf8Characters(a);
    const std::vector<std::string> y = Utf8Characters(b);
    // Equal counts also keep y[i] within range in the loop below.
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (ToUpper(CodePoint(x[i])) != ToUpper(CodePoint(y[i]))) return false;
    return true;
}

}  // namespace

// Start picks the keyboard, slots and password of one language, and the key handlers then work on
// the typed text alone. Each edit redraws the slots from that text, so the labels are never read
// back.
class Level11 : public levels::Level {
    ZERBIN_LEVEL(Level11)
public:
    void Start() override {
        const Language language = PlayerPrefsManager::GetCurrentLanguage();
        // May come back null, which is why showing and hiding the keyboard both test it first.
        _keyboard = LocalizeLevel::ForLanguage(_keyboardDict, language);
        OnTap(_phone, [this] {
            if (_keyboard) Show(*_keyboard);
            levels::Sound("UI_Button_Appear");
        });
        OnTap(_keyboardClose, [this] { ButtonKeyboardClose(); });

        // The map holds addresses of this object's own slot lists, not copies, so they are valid
        // only as long as the level stays where it is.
        _lettersDict = {
            {Language::English, &_phoneLetters_en},    {Language::Turkish, &_phoneLetters_tr},
            {Language::German, &_phoneLetters_de},     {Language::French, &_phoneLetters_fr},
            {Language::Spanish, &_phoneLetters_es},    {Language::Italian, &_phoneLetters_it},
            {Language::Portuguese, &_phoneLetters_pt}, {Language::Russian, &_phoneLetters_ru},
            {Language::Japanese, &_phoneLetters_jp},   {Language::Korean, &_phoneLetters_ko},
            {Language::Thai, &_phoneLetters_th},       {Language::Vietnamese, &_phoneLetters_vi},
            {Language::Indonesian, &_phoneLetters_id}, {Language::Arabic, &_phoneLetters_ar},
            {Language::Polish, &_phoneLetters_pl},     {Language::Czech, &_phoneLetters_cs},
            {Language::Hungarian, &_phoneLetters_hu},  {Language::Romanian, &_phoneLetters_ro},
            {Language::ChineseTraditional, &_phoneLetters_cht}, {Language::Malay, &_phoneLetters_ms},
        };
        _passwordDict = {
            {Language::English, _password_en},    {Language::Turkish, _password_tr},
            {Language::German, _password_de},     {Language::French, _password_fr},
            {Language::Spanish, _password_es},    {Language::Italian, _password_it},
            {Language::Portuguese, _password_pt}, {Language::Russian, _password_ru},
            {Language::Japanese, _password_jp},   {Language::Korean, _password_ko},
            {Language::Thai, _password_th},       {Language::Vietnamese, _password_vi},
            {Language::Indonesian, _password_id}, {Language::Arabic, _password_ar},
            {Language::Polish, _password_pl},     {Language::Czech, _password_cs},
            {Language::Hungarian, _password_hu},  {Language::Romanian, _password_ro},
            {Language::ChineseTraditional, _password_cht}, {Language::Malay, _password_ms},
        };
        // One test serves both maps, so a language must be added to both: at throws for a key that
        // is missing. A language in neither falls back to the English slots and password, though
        // the keyboard was chosen with the language itself.
        const bool known = _lettersDict.contains(language);
        _phoneLetters = _lettersDict.at(known ? language : Language::English);
        _password = _passwordDict.at(known ? language : Language::English);
    }

    void Methods(engine::MethodVisitor& m) override {
        // The function type is spelled out because this method takes a text, unlike the three
        // below.
        m("ButtonKeyboardKey", std::function<void(const std::string&)>([this](const std::string& key) {
              ButtonKeyboardKey(key);
          }));
        m("ButtonKeyboardDelete", [this] { ButtonKeyboardDelete(); });
        m("ButtonKeyboardReset", [this] { ButtonKeyboardReset(); });
        m("ButtonKeyboardClose", [this] { ButtonKeyboardClose(); });
    }

    // A letter key: the scene passes the key's character, the text its label shows.
    void ButtonKeyboardKey(const std::string& key) {
        if (over) return;
        levels::Sound("Tap on phone");
        _s += key;
        ShowTyped();
        // Counts characters, not bytes: with four slots, four Cyrillic letters are eight bytes but
        // fill the slots exactly. Until the counts match, the text is not judged.
        if (Utf8Characters(_s).size() != _phoneLetters->size()) return;
        // Set before the outcome is started, so that further letter keys are ignored and the text
        // is judged once.
        over = true;
        if (EqualsIgnoreCase(_s, _password)) Win(1.5f);
        else Res(1);
    }

    // Still edits the slots after the outcome.
    void ButtonKeyboardDelete() {
        // With nothing typed there is neither a change nor a sound, whereas a reset sounds on an
        // empty text too.
        if (_s.empty()) return;
        _s = KeyboardKeys::WithoutLastCharacter(_s);
        ShowTyped();
        levels::Sound("Tap on phone");
    }

    void ButtonKeyboardReset() {
        // The flag that ends typing is left alone, so after the outcome a reset empties the slots
        // but letters are still refused.
        _s.clear();
        ShowTyped();
        levels::Sound("Tap on phone");
    }

    void ButtonKeyboardClose() {
        if (_keyboard) Hide(*_keyboard);
        levels::Sound("UI_Click_Close");
    }

private:
    // Every slot cleared, then the first ones filled with the typed characters, one each.
    void ShowTyped() {
        // Split by character, so that a letter of several bytes fills one slot. With three slots
        // and "ab" typed, the slots show "a", "b" and nothing.
        const std::vector<std::string> typed = Utf8Characters(_s);
        for (std::size_t i = 0; i < _phoneLetters->size(); ++i)
            (*_phoneLetters)[i]->SetText(i < typed.size() ? typed[i] : std::string());
    }

    ZERBIN_FIELD(engine::Ref<Toucher>, _phone);
    ZERBIN_FIELD(engine::Ref<Toucher>, _keyboardClose);
    ZERBIN_FIELD(engine::Ref<Toucher>, _keyboardReset);
    ZERBIN_FIELD(engine::Ref<Toucher>, _keyboardDelete);
    ZERBIN_FIELD(LanguageObjectDict, _keyboardDict);
    // From here on each language has a slot list and a password. The two must have the same number
    // of characters, since the text is compared only when it fills the slots exactly.
    ZERBIN_FIELD(Slots, _phoneLetters_en, 1);
    ZERBIN_FIELD(std::string, _password_en);
    ZERBIN_FIELD(Slots, _phoneLetters_tr, 1);
    ZERBIN_FIELD(std::string, _password_tr);
    ZERBIN_FIELD(Slots, _phoneLetters_de, 1);
    ZERBIN_FIELD(std::string, _password_de);
    ZERBIN_FIELD(Slots, _phoneLetters_fr, 1);
    ZERBIN_FIELD(std::string, _password_fr);
    ZERBIN_FIELD(Slots, _phoneLetters_es, 1);
    ZERBIN_FIELD(std::string, _password_es);
    ZERBIN_FIELD(Slots, _phoneLetters_it, 1);
    ZERBIN_FIELD(std::string, _password_it);
    ZERBIN_FIELD(Slots, _phoneLetters_pt, 1);
    ZERBIN_FIELD(std::string, _password_pt);
    ZERBIN_FIELD(Slots, _phoneLetters_ru, 1);
    ZERBIN_FIELD(std::string, _password_ru);
    ZERBIN_FIELD(Slots, _phoneLetters_jp, 1);
    ZERBIN_FIELD(std::string, _password_jp);
    ZERBIN_FIELD(Slots, _phoneLetters_ko, 1);
    ZERBIN_FIELD(std::string, _password_ko);
    ZERBIN_FIELD(Slots, _phoneLetters_th, 1);
    ZERBIN_FIELD(std::string, _password_th);
    ZERBIN_FIELD(Slots, _phoneLetters_vi, 1);
    ZERBIN_FIELD(std::string, _password_vi);
    ZERBIN_FIELD(Slots, _phoneLetters_id, 1);
    ZERBIN_FIELD(std::string, _password_id);
    ZERBIN_FIELD(Slots, _phoneLetters_ar, 1);
    ZERBIN_FIELD(std::string, _password_ar);
    ZERBIN_FIELD(Slots, _phoneLetters_pl, 1);
    ZERBIN_FIELD(std::string, _password_pl);
    ZERBIN_FIELD(Slots, _phoneLetters_cs, 1);
    ZERBIN_FIELD(std::string, _password_cs);
    ZERBIN_FIELD(Slots, _phoneLetters_hu, 1);
    ZERBIN_FIELD(std::string, _password_hu);
    ZERBIN_FIELD(Slots, _phoneLetters_ro, 1);
    ZERBIN_FIELD(std::string, _password_ro);
    ZERBIN_FIELD(Slots, _phoneLetters_cht, 1);
    ZERBIN_FIELD(std::string, _password_cht);
    ZERBIN_FIELD(Slots, _phoneLetters_ms, 1);
    ZERBIN_FIELD(std::string, _password_ms);

    engine::GameObject* _keyboard = nullptr;
    // The typed text in UTF-8, the one source for both the slots and the check.
    std::string _s = "";
    // Points at one of the slot lists above once Start has run; the key handlers use it without a
    // test.
    const Slots* _phoneLetters = nullptr;
    std::string _password;
    std::map<Language, const Slots*> _lettersDict;
    std::map<Language, std::string> _passwordDict;
};

ZERBIN_REGISTER_COMPONENT(Level11)
