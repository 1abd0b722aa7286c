// Four characters must be numbered in the right order by tapping them; the order is fixed.
#include "levels/LevelSupport.h"

class Level158 : public LevelBase {
    ZERBIN_COMPONENT(Level158)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_characters", _characters);
        f("_texts", _texts);
    }

    void Start() override {
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level158_lily_bored");
        for (std::size_t i = 0; i < _characters.size(); ++i)
            _characters[i]->onPress.Add([this, i] { OnCharacter(i); });
    }

private:
    void OnCharacter(std::size_t i) {
        _characters[i]->Interactable = false;
        ++_cnt;
        _texts[i]->SetText(std::to_string(_cnt));
        levels::Sound("Buton");
        _texts[i]->Transform().Parent()->GameObject().SetActive(true);
        if (_cnt != _rightOrder[i]) _error = true;

        // A wrong number among the first three decides at the third tap: the last one can never
        // repair the order.
        if (_cnt == 3 && _error) Res(0.5f);
        if (_cnt == 4 && !_error) Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    std::vector<engine::Ref<Toucher>> _characters;
    std::vector<engine::Ref<engine::TextLabel>> _texts;
    int _cnt = 0;
    bool _error = false;
    // The place in the order that each character, by index, must get.
    std::vector<int> _rightOrder{3, 2, 4, 1};
};

ZERBIN_REGISTER_COMPONENT(Level158)
