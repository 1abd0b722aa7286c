#pragma once
// An on-screen letter keyboard: tappable keys in the scene (each a Toucher whose own text label
// shows its character) write into a display label; the level reads `CurrentText` or listens to
// `OnSubmit`. Wired at start, one listener on each key's press:
// - reset key: display and `CurrentText` become empty;
// - submit key: `OnSubmit`;
// - letter key, while `Interactable`: the key's character is appended to the display, and
//   `CurrentText` becomes the display's text.
// `DeleteALetter` removes the last character (nothing on an empty display); `ClearText`
// empties both. It plays no sounds.
//
// Content fields: OnSubmit, CurrentText, Interactable, _keyboardReset, _keyboardSubmit,
// _keyboardLetters, _submitText.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "toolkit/Toucher.h"

class Keyboard : public engine::Component {
    ZERBIN_COMPONENT(Keyboard)
public:
    engine::SerializedEvent<> OnSubmit;
    std::string CurrentText;
    bool Interactable = true;

    void DeleteALetter();
    void ClearText();

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    void TypeLetter(const engine::Ref<Toucher>& key);
    std::string Display() const;
    void SetDisplay(std::string text);

    engine::Ref<Toucher> _keyboardReset;
    engine::Ref<Toucher> _keyboardSubmit;
    std::vector<engine::Ref<Toucher>> _keyboardLetters;
    engine::Ref<engine::TextLabel> _submitText;
};
