/*
 * Turns presses on key objects into edits of a display label and a matching string. Start
 * subscribes to the keys with this component as owner, and OnDestroy removes those subscriptions
 * by the same owner. Typing, deleting and clearing all go through SetDisplay, which writes the
 * label and CurrentText together.
 */
#include "toolkit/Keyboard.h"

#include "engine/Registry.h"
#include "toolkit/KeyboardKeys.h"

void Keyboard::Start() {
    if (Toucher* reset = _keyboardReset.Get()) reset->onPress.Add([this] { ClearText(); }, this);
    if (Toucher* submit = _keyboardSubmit.Get()) submit->onPress.Add([this] { OnSubmit.Invoke(); }, this);
    // Each listener captures its own copy of the key's Ref, so one handler serves all the letters
    // and resolves the key again at press time.
    for (const engine::Ref<Toucher>& key : _keyboardLetters)
        if (Toucher* k = key.Get()) k->onPress.Add([this, key] { TypeLetter(key); }, this);
}

void Keyboard::OnDestroy() {
    if (Toucher* reset = _keyboardReset.Get()) reset->onPress.RemoveOwner(this);
    if (Toucher* submit = _keyboardSubmit.Get()) submit->onPress.RemoveOwner(this);
    for (const engine::Ref<Toucher>& key : _keyboardLetters)
        if (Toucher* k = key.Get()) k->onPress.RemoveOwner(this);
}

void Keyboard::TypeLetter(const engine::Ref<Toucher>& key) {
    if (!Interactable) return;
    const Toucher* k = key.Get();
    if (!k) return;
    // The new text builds on what the label shows, not on CurrentText, so text put into the label
    // by other code is kept.
    SetDisplay(Display() + KeyboardKeys::KeyCharacter(*k));
}

void Keyboard::DeleteALetter() {
    std::string display = Display();
    if (display.empty()) return;
    SetDisplay(KeyboardKeys::WithoutLastCharacter(display));
}

void Keyboard::ClearText() { SetDisplay({}); }

std::string Keyboard::Display() const {
    const engine::TextLabel* label = _submitText.Get();
    return label ? label->Text() : std::string();
}

void Keyboard::SetDisplay(std::string text) {
    if (engine::TextLabel* label = _submitText.Get()) label->SetText(text);
    // The label is written first because the move leaves the string unspecified.
    CurrentText = std::move(text);
}

void Keyboard::Fields(engine::FieldVisitor& f) {
    f("OnSubmit", OnSubmit);
    f("CurrentText", CurrentText);
    f("Interactable", Interactable);
    f("_keyboardReset", _keyboardReset);
    f("_keyboardSubmit", _keyboardSubmit);
    f("_keyboardLetters", _keyboardLetters);
    f("_submitText", _submitText);
}

void Keyboard::Methods(engine::MethodVisitor& m) {
    m("DeleteALetter", [this] { DeleteALetter(); });
    m("ClearText", [this] { ClearText(); });
}

ZERBIN_REGISTER_COMPONENT(Keyboard)
