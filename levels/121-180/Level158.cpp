// Four characters must be numbered in the right order by tapping them; the order is fixed.
#include "levels/LevelSupport.h"

class Level158 : public levels::Level {
    ZERBIN_LEVEL(Level158)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level158_lily_bored");
        OnTap(_characters, [this](std::size_t i) { OnCharacter(i); });
    }

private:
    void OnCharacter(std::size_t i) {
        _characters[i]->Interactable = false;
        ++_cnt;
        _texts[i]->SetText(std::to_string(_cnt));
        levels::Sound("Buton");
        Show(*_texts[i]->Transform().Parent());
        if (_cnt != RIGHT_ORDER[i]) _error = true;

        // A wrong number among the first three decides at the third tap: the last one can never
        // repair the order.
        if (_cnt == 3 && _error) Res(0.5f);
        if (_cnt == 4 && !_error) Win(1.5f);
    }

    // The place in the order that each character, by index, must get.
    static constexpr int RIGHT_ORDER[4] = {3, 2, 4, 1};

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _characters, 4);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::TextLabel>>, _texts, 4);
    int _cnt = 0;
    bool _error = false;
};

ZERBIN_REGISTER_COMPONENT(Level158)
