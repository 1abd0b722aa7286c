// Level 32: a scary bear frightens Lily. The man's T-shirt comes off with a tap, and dropped on
// the bear it turns the bear into a teddy bear.
#include "levels/LevelSupport.h"

// A tap swaps `_manTshirt` for `_tshirt`, and an "Object" item entering the bear's trigger starts
// OnBearEnter, which swaps the bear and then the people and calls Win. The opening sounds run
// beside this under the token of `_cts`, which lasts until OnDestroy.
class Level32 : public levels::Level {
    ZERBIN_LEVEL(Level32)
public:
    void Start() override {
        PlaySoundConsecutively({"32_scream", "32_bear_roar_2"}, _cts.Token());
        State(_lilyAnimController, _lilylevel32RAC, "level32_lily_scared");
        _manTshirt->onPress.Add([this] {
            Replace(_manTshirt, _tshirt);
            levels::Sound("Blip");
        });
        _bear->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnBearEnter(other); });
    }

    // Cancels the token handed to PlaySoundConsecutively in Start, so that the sequence does not
    // outlive the level.
    void OnDestroy() override { _cts.Cancel(); }

private:
    engine::Task<> OnBearEnter(engine::Collider2D& other) {
        // Items with another tag are ignored and leave the bear as it is.
        if (!other.GameObject().CompareTag("Object")) co_return;
        Hide(_tshirt);
        Replace(_bear, _bearHappy);
        levels::Sound("32_teddybear");
        // The bear changes first; Lily and the people react half a second later.
        co_await Wait(500ms, RealTime);
        State(_lilyAnimController, _lilylevel32RAC, "level32_lily_relieved");
        Replace(_people[0], _people[1]);
        levels::Sound("Lily - bilmis gulus AHA!");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilylevel32RAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _manTshirt);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _tshirt);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bear);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bearHappy);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _people, 2);
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level32)
