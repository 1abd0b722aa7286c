// Level 13: a number pad under a picture; the number typed and submitted wins when it is 5.
#include "levels/LevelSupport.h"
#include "toolkit/CultureInteger.h"

class Level13 : public levels::Level {
    ZERBIN_LEVEL(Level13)
public:
    void Start() override {
        OnTap(_keyboardReset, [this] {
            _submitText->SetText("");
            levels::Sound("Erase silme");
        });
        OnTap(_keyboardSubmit, [this] { Submit(); });
        OnTap(_keyboardLetters, [this](std::size_t i) { Key(i); });
    }

private:
    // A digit key: its label's number, in decimal, goes on the end of the display.
    void Key(std::size_t i) {
        if (over) return;
        levels::Sound("buton");
        const engine::TextLabel* label = _keyboardLetters[i]->GameObject().GetComponentInChildren<engine::TextLabel>();
        const std::optional<int> digit = label ? CultureInteger::Parse(label->Text()) : std::nullopt;
        if (digit) _submitText->SetText(_submitText->Text() + CultureInteger::Format(*digit));
    }

    // The first submit decides: the display read as a whole number against the answer.
    void Submit() {
        if (!Decide()) return;
        const std::optional<int> value = CultureInteger::Parse(_submitText->Text());
        if (value && *value == 5) Win(0);
        else Res(0);
        levels::Sound("buton");
    }

    ZERBIN_FIELD(engine::Ref<Toucher>, _keyboardReset);
    ZERBIN_FIELD(engine::Ref<Toucher>, _keyboardSubmit);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _keyboardLetters, 1);
    ZERBIN_FIELD(engine::Ref<engine::TextLabel>, _submitText);
};

ZERBIN_REGISTER_COMPONENT(Level13)
