// Level 116: Dr Worry asks a sum; the number typed on the keyboard wins when it is 10.
#include "levels/LevelSupport.h"

class Level116 : public levels::Level {
    ZERBIN_LEVEL(Level116)
public:
    void Start() override {
        State(_drAnimController, _drRAC, "level116_drworry_thinking");
        _submitListener = _nKeyboard->SubmitAction.Add([this](int value) { Submit(value); });
        levels::Sound("Worry - hmm");
    }

    // The keyboard may go down with the scene before the level does.
    void OnDestroy() override {
        if (_nKeyboard) _nKeyboard->SubmitAction.Remove(_submitListener);
    }

private:
    // The keyboard's submit key can be pressed again after a wrong answer's fail has started;
    // only the first answer decides.
    void Submit(int value) {
        if (!Decide()) return;
        if (value == 10) {
            Win(0);
            levels::Sound("Dr Worry - wow");
        } else {
            Res(0);
        }
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<NumberKeyboard>, _nKeyboard);
    engine::ListenerId _submitListener{};
};

ZERBIN_REGISTER_COMPONENT(Level116)
