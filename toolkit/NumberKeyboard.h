#pragma once
// An on-screen number keyboard: digit keys in the scene (each a Toucher whose own text label
// shows its digit) write into a display label, and `CurrentValue` is the display read as a
// whole number. Wired at start, one listener on each key's press:
// - reset key: display empty, `CurrentValue` 0, sound "Erase silme";
// - submit key: `OnSubmit`, then `SubmitAction` with `CurrentValue`, then sound "buton";
// - digit key: its text read as a whole number in the current culture (CultureInteger.h); when
//   it is not one, nothing happens, no sound either. Else the number's decimal text is appended
//   to the display, `CurrentValue` becomes the display read as a whole number (0 when it does
//   not read, beyond the int range for instance) and "buton" plays.
//
// Content fields: OnSubmit, CurrentValue, _keyboardReset, _keyboardSubmit, _keyboardLetters,
// _submitText.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "toolkit/Toucher.h"

class NumberKeyboard : public engine::Component {
    ZERBIN_COMPONENT(NumberKeyboard)
public:
    // The level's answer check, taking the typed number: assigned (=) or added (+= / Add).
    class SubmitCallback : public engine::Event<int> {
    public:
        SubmitCallback& operator=(Handler handler) {
            Clear();
            if (handler) Add(std::move(handler));
            return *this;
        }
    };

    engine::SerializedEvent<> OnSubmit;
    SubmitCallback SubmitAction;
    int CurrentValue = 0;

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void Reset();
    void Submit();
    void TypeDigit(const engine::Ref<Toucher>& key);
    std::string Display() const;
    void SetDisplay(std::string text);

    engine::Ref<Toucher> _keyboardReset;
    engine::Ref<Toucher> _keyboardSubmit;
    std::vector<engine::Ref<Toucher>> _keyboardLetters;
    engine::Ref<engine::TextLabel> _submitText;
};
