/*
 * Builds a whole number from digit keys by appending to a label and reading the whole label back.
 * Start and OnDestroy add and remove the key listeners under this component as owner. The label
 * holds the digits between presses, while CurrentValue is derived from it and handed to
 * SubmitAction on submit.
 */
#include "toolkit/NumberKeyboard.h"

#include <optional>

#include "engine/Registry.h"
#include "engine/audio/SoundManager.h"
#include "toolkit/CultureInteger.h"
#include "toolkit/KeyboardKeys.h"

void NumberKeyboard::Start() {
    if (Toucher* reset = _keyboardReset.Get()) reset->onPress.Add([this] { Reset(); }, this);
    if (Toucher* submit = _keyboardSubmit.Get()) submit->onPress.Add([this] { Submit(); }, this);
    for (const engine::Ref<Toucher>& key : _keyboardLetters)
        if (Toucher* k = key.Get()) k->onPress.Add([this, key] { TypeDigit(key); }, this);
}

void NumberKeyboard::OnDestroy() {
    if (Toucher* reset = _keyboardReset.Get()) reset->onPress.RemoveOwner(this);
    if (Toucher* submit = _keyboardSubmit.Get()) submit->onPress.RemoveOwner(this);
    for (const engine::Ref<Toucher>& key : _keyboardLetters)
        if (Toucher* k = key.Get()) k->onPress.RemoveOwner(this);
}

void NumberKeyboard::Reset() {
    SetDisplay({});
    CurrentValue = 0;
    engine::SoundManager::PlaySoundAndForget("Erase silme");
}

// Submitting leaves the display and CurrentValue as they are, so a second press sends the same
// number unless a listener changes it.
void NumberKeyboard::Submit() {
    OnSubmit.Invoke();
    SubmitAction.Invoke(CurrentValue);
    engine::SoundManager::PlaySoundAndForget("buton");
}

void NumberKeyboard::TypeDigit(const engine::Ref<Toucher>& key) {
    const Toucher* k = key.Get();
    if (!k) return;
    // Parsing comes before any change, so a key without a readable number leaves display and value
    // untouched.
    std::optional<int> digit = CultureInteger::Parse(KeyboardKeys::KeyCharacter(*k));
    if (!digit) return;
    SetDisplay(Display() + CultureInteger::Format(*digit));
    // The full text is parsed again instead of adding a digit to the old value: "12" followed by
    // key 3 shows "123" and gives 123.
    CurrentValue = CultureInteger::Parse(Display()).value_or(0);
    engine::SoundManager::PlaySoundAndForget("buton");
}

std::string NumberKeyboard::Display() const {
    const engine::TextLabel* label = _submitText.Get();
    return label ? label->Text() : std::string();
}

void NumberKeyboard::SetDisplay(std::string text) {
    if (engine::TextLabel* label = _submitText.Get()) label->SetText(std::move(text));
}

void NumberKeyboard::Fields(engine::FieldVisitor& f) {
    f("OnSubmit", OnSubmit);
    f("CurrentValue", CurrentValue);
    f("_keyboardReset", _keyboardReset);
    f("_keyboardSubmit", _keyboardSubmit);
    f("_keyboardLetters", _keyboardLetters);
    f("_submitText", _submitText);
}

ZERBIN_REGISTER_COMPONENT(NumberKeyboard)
