// Level 32: a scary bear frightens Lily. The man's T-shirt comes off with a tap, and dropped on
// the bear it turns the bear into a teddy bear.
#include "levels/LevelSupport.h"

class Level32 : public LevelBase {
    ZERBIN_COMPONENT(Level32)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilylevel32RAC", _lilylevel32RAC);
        f("_manTshirt", _manTshirt);
        f("_tshirt", _tshirt);
        f("_bear", _bear);
        f("_bearHappy", _bearHappy);
        f("_people", _people);
    }

    void Start() override {
        PlaySoundConsecutively({"32_scream", "32_bear_roar_2"}, _cts.Token());
        _lilyAnimController->PlayStandardAnim(_lilylevel32RAC, "level32_lily_scared");
        _manTshirt->onPress.Add([this] {
            ExtensionMethods::ReplaceWith(&_manTshirt->GameObject(), _tshirt);
            levels::Sound("Blip");
        });
        _bear->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnBearEnter(other); });
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    engine::Task<> OnBearEnter(engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Object")) co_return;
        other.GameObject().SetActive(false);
        ExtensionMethods::ReplaceWith(&_bear->GameObject(), _bearHappy);
        levels::Sound("32_teddybear");
        co_await engine::Delay(500);
        _lilyAnimController->PlayStandardAnim(_lilylevel32RAC, "level32_lily_relieved");
        ExtensionMethods::ReplaceWith(_people[0], _people[1]);
        levels::Sound("Lily - bilmis gulus AHA!");
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilylevel32RAC;
    engine::Ref<Toucher> _manTshirt;
    engine::Ref<engine::GameObject> _tshirt;
    engine::Ref<TriggerEmitter> _bear;
    engine::Ref<engine::GameObject> _bearHappy;
    std::vector<engine::Ref<engine::GameObject>> _people;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level32)
