// Level 27: Dr Worry is to be given a coin. A chocolate coin only gets eaten (its wrapper falls
// to the floor); the real gold coin, bitten, solves the level.
#include "levels/LevelSupport.h"

class Level27 : public levels::Level {
    ZERBIN_LEVEL(Level27)
public:
    void Start() override {
        levels::Sound("Lily - Hmm");
        _drWorryAnimController->PlayAnim("level27_drworry_idle");
        _drWorry->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnDrWorryEnter(other.GameObject()); });
    }

private:
    void OnDrWorryEnter(engine::GameObject& coin) {
        if (eating) return;
        levels::Sound("27 - coin");
        if (coin.CompareTag("Player")) EatChocolate(coin);
        else if (coin.CompareTag("Object")) BiteGold(coin);
    }

    engine::Task<> EatChocolate(engine::GameObject& coin) {
        eating = true;
        Hide(coin);
        Show(_drChocolate);
        const int length = _drWorryAnimController->PlayAnimAndGetLength("level27_drworry_eats_chocolate");
        PlaySoundLoop("27- eat bite cracker", 2);
        engine::GameObject& wrapper = levels::ObjectOf(_chocoCover);
        _cover = engine::Instantiate(wrapper, wrapper.Transform().Position());
        _cover->SetActive(true);
        const engine::Vector3 end = _coverLastPos->Position() + engine::Vector3{engine::Random::Range(-0.2f, 0.2f), 0, 0};
        engine::DOMove(_cover->Transform(), end, 1.5f).SetEase(engine::Ease::InSine);
        engine::SoundManager::PlaySound("fall", 1, 0.3f);
        co_await Wait(levels::Ms(levels::LengthLess(length, 50)), RealTime);
        Hide(_drChocolate);
        _drWorryAnimController->PlayAnim("level27_drworry_chocolate_face");
        eating = false;
    }

    // The gold coin ends the level: Dr Worry stays busy with it for good.
    void BiteGold(engine::GameObject& coin) {
        eating = true;
        Hide(coin);
        Show(_drGold);
        levels::Sound("27- bite gold hit metal");
        _drWorryAnimController->PlayAnim("level27_drworry_eating_gold");
        levels::Sound("Lily - bilmis gulus AHA!");
        Win(2);
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _drWorry);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _drGold);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _drChocolate);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _chocoCover);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _coverLastPos);
    engine::GameObject* _cover = nullptr;  // the last wrapper copy made
    bool eating = false;
};

ZERBIN_REGISTER_COMPONENT(Level27)
