// Level 134: how many squares are there? Each shape that looks like a square turns, when
// tapped, into the shape it really is; the count typed on the number keyboard must be 2.
#include "levels/LevelSupport.h"

class Level134 : public levels::Level {
    ZERBIN_LEVEL(Level134)
public:
    void Start() override {
        OnTap(_squares, [this](std::size_t i) { OnSquare(i); });
        _submitListener = _numberKeyboard->SubmitAction.Add([this](int value) { OnAnswer(value); });
    }

    void OnDestroy() override {
        if (NumberKeyboard* keyboard = _numberKeyboard.Get()) keyboard->SubmitAction.Remove(_submitListener);
    }

private:
    void OnSquare(std::size_t i) {
        if (i >= _nonSquares.size()) return;
        Replace(_squares[i], _nonSquares[i]);
        levels::Sound("69_whistle_short");
    }

    // The first answer decides; a later submission changes nothing.
    void OnAnswer(int value) {
        if (value == 2)
            WinOnce(0);
        else
            FailOnce(0);
    }

    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _squares, 1);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _nonSquares, 1);
    ZERBIN_FIELD(engine::Ref<NumberKeyboard>, _numberKeyboard);
    engine::ListenerId _submitListener = 0;
};

ZERBIN_REGISTER_COMPONENT(Level134)
