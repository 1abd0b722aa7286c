// Level 193: Dr Worry asks a number question at the blackboard; 5 typed on the number keyboard
// and submitted wins at once, any other number fails at once.
#include "levels/LevelSupport.h"

class Level193 : public levels::Level {
    ZERBIN_LEVEL(Level193)
public:
    void Start() override {
        _numberKeyboard->SubmitAction.Add([this](int n) { OnAnswer(n); });
        _drWorryAnimController->PlayAnim("level22_blackboard");
    }

private:
    // The first answer decides; a later submit does nothing.
    void OnAnswer(int n) {
        if (!Decide()) return;
        if (n == 5) Win(0);
        else Res(0);
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(engine::Ref<NumberKeyboard>, _numberKeyboard);
};

ZERBIN_REGISTER_COMPONENT(Level193)
