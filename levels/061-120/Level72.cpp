// Level 72: Lily is sad and the donkey stands turned away. A swipe turns the donkey around; the
// apple fed to it is bitten and drops; the bitten apple given to Lily becomes her phone.
#include "levels/LevelSupport.h"

class Level72 : public levels::Level {
    ZERBIN_LEVEL(Level72)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level72_lily_sad");
        _donkey->swipeOptions[0].onSwiped.Add([this] { OnDonkeySwiped(); });
        OnDrop(_donkeyMouth, "Object", [this](engine::GameObject& apple) { OnAppleAtMouth(apple); });
        OnDrop(_rArmTarget, "Object", [this](engine::GameObject& apple) { OnAppleAtHand(apple); });
        levels::Sound("Lily - Sad");
    }

private:
    void OnDonkeySwiped() {
        _donkey->Interactable = false;
        _donkey->Transform().SetLocalScale({1, 1, 1});  // faces the other way round
        _donkey->SetEnabled(false);
        levels::Sound("swish");
        levels::Sound("72_donkey");
    }

    // The donkey bites whatever apple reaches its mouth, turned round or not; the bitten apple
    // drops and becomes the one that can be carried.
    engine::Task<> OnAppleAtMouth(engine::GameObject& apple) {
        _donkeyMouth->SetEnabled(false);
        apple.GetComponent<Dragger>()->Interactable = false;
        levels::Sound("27- eat bite cracker");
        engine::DORotate(*_donkeyMouthBack, {0, 0, 0}, 0.3f);
        co_await Wait(300ms, RealTime);
        engine::DORotate(*_donkeyMouthBack, {0, 0, -15}, 0.3f);
        co_await Wait(200ms, RealTime);
        apple.GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
        apple.Transform().GetChild(0)->GameObject().SetActive(true);
        engine::DOMoveY(apple.Transform(), -2, 1).SetRelative().SetEase(engine::Ease::InSine);
        levels::Sound("151-donut fall");
        co_await Wait(1000ms, RealTime);
        engine::Vector3 at = apple.Transform().Position();
        _bittenRedApple->Transform().SetPosition({at.x, at.y, -9});
        Replace(apple, _bittenRedApple);
        _phase1Done = true;
    }

    void OnAppleAtHand(engine::GameObject& apple) {
        if (!_phase1Done) return;
        Replace(apple, _phoneApple);
        State(_lilyAnimController, _lilyRAC, "level72_lily_happy");
        Win(1.5f);
        levels::Sound("plop");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<Swiper>, _donkey);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _donkeyMouth);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bittenRedApple);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _rArmTarget);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _phoneApple);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _donkeyMouthBack);
    bool _phase1Done = false;
};

ZERBIN_REGISTER_COMPONENT(Level72)
