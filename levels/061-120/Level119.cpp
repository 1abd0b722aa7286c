// Level 119: press the green button 5 times and the red one 3 times. After the second red press
// the red button turns green until the handle is pulled.
#include "levels/LevelSupport.h"

// Two counters hold the puzzle, and either colour's press can complete it, so the order of presses
// is free within the button swaps. The second red press puts another green button in the red one's
// place, and its presses count as green until the handle brings the red one back. The over flag
// makes the first result final, while counters and texts still follow later presses.
class Level119 : public levels::Level {
    ZERBIN_LEVEL(Level119)
public:
    void Start() override {
        State(_drAnimController, _drRAC, "level116_drworry_thinking");
        OnTap(_greenButton, [this] { GreenButtonAction(); });
        OnTap(_greenButton2, [this] { GreenButtonAction(); });
        OnTap(_redButton, [this] { RedButtonAction(); });
        OnTap(_handle, [this] { HandleAction(); });
        levels::Sound("Worry - hmm");
    }

private:
    void GreenButtonAction() {
        ++_greenCnt;
        _greenText->SetText(std::to_string(_greenCnt));
        if (!over) {
            // A sixth green press fails whatever the red count is. The fifth wins only if red is
            // already at 3; otherwise the third red press has to complete the pair.
            if (_greenCnt > 5) {
                over = true;
                Res(0);
            } else if (_greenCnt == 5 && _redCnt == 3) {
                Solved();
            }
        }
        levels::Sound("plop");
    }

    void RedButtonAction() {
        ++_redCnt;
        _redText->SetText(std::to_string(_redCnt));
        if (_redCnt == 2) {
            // The handle is unlocked together with the swap, because tapping it is the way back to
            // the red button and its third press.
            _handle->Interactable = true;
            Replace(_redButton, _greenButton2);
        } else if (!over && _redCnt == 3 && _greenCnt == 5) {
            Solved();
        }
        // With green at 4, for example, the third red press solves nothing and a fourth fails
        // here.
        if (!over && _redCnt > 3) {
            over = true;
            Res(0);
        }
        levels::Sound("plop");
    }

    void HandleAction() {
        Replace(_greenButton2, _redButton);
        Replace(_handle, _handle2);
        levels::Sound("101_tikirt");
    }

    void Solved() {
        over = true;
        _greenButton->Interactable = false;
        _redButton->Interactable = false;
        State(_drAnimController, _drRAC, "level119_drworry_happy");
        Win(0.5f);
        levels::Sound("Worry_ha_ha_ha");
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _greenButton);
    ZERBIN_FIELD(engine::Ref<Toucher>, _redButton);
    ZERBIN_FIELD(engine::Ref<Toucher>, _greenButton2);
    ZERBIN_FIELD(engine::Ref<engine::TextLabel>, _greenText);
    ZERBIN_FIELD(engine::Ref<engine::TextLabel>, _redText);
    ZERBIN_FIELD(engine::Ref<Toucher>, _handle);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _handle2);
    int _greenCnt = 0;
    int _redCnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level119)
