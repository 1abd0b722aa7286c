// Level 176: Dr Worry sits in a flying iron suit. Taking off with its two batteries crashes him
// into the ceiling; picking both batteries up first lets him fly.
#include "levels/LevelSupport.h"

class Level176 : public levels::Level {
    ZERBIN_LEVEL(Level176)
public:
    void Start() override {
        _ironmanAnimator->Play("drworry_ironman");
        // Picking a battery up is enough; where it is dropped does not matter.
        _battery1->DragStartedEvent.Add([this] { _batterie1Removed = true; });
        _battery2->DragStartedEvent.Add([this] { _batterie2Removed = true; });
        OnTap(_button, [this] { TakeOff(); });
    }

private:
    // One take-off: the button switches itself off.
    engine::Task<> TakeOff() {
        _button->Interactable = false;
        levels::Sound("plop");
        engine::Transform& suit = _ironmanAnimator->Transform();
        if (_batterie1Removed && _batterie2Removed) {
            _ironmanAnimator->Play("drworry_ironman_flying");
            engine::DOMoveY(suit, 1.7f, 1.5f).SetRelative().SetEase(engine::Ease::Linear);
            Win(2.5f);
            levels::Sound("176_Afterburner");
            co_return;
        }
        _ironmanAnimator->Play("drworry_ironman_flying_terribly");
        engine::DOMove(suit, _ceilingPos->Position(), 1).SetEase(engine::Ease::InSine);
        levels::Sound("176_havalanma");
        co_await Wait(1000ms, RealTime);
        _ironmanAnimator->Play("drworry_ironman_hitting");
        engine::DOScale(*_bigCrashSign, 1, 0.5f).SetEase(engine::Ease::OutBack);
        Res(0);
        levels::Sound("176_impact");
        co_await Wait(700ms, RealTime);
        Hide(_bigCrashSign);
        engine::DOMoveY(suit, -4, 2).SetRelative();
    }

    ZERBIN_FIELD(engine::Ref<engine::Animator>, _ironmanAnimator);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ceilingPos);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bigCrashSign);
    ZERBIN_FIELD(engine::Ref<Dragger>, _battery1);
    ZERBIN_FIELD(engine::Ref<Dragger>, _battery2);
    bool _batterie1Removed = false;
    bool _batterie2Removed = false;
};

ZERBIN_REGISTER_COMPONENT(Level176)
