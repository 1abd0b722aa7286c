// Level 8: counting sheep. Each tap on the sheep sends a copy of it jumping along three points
// and counts it; at the fifth sheep Lily falls asleep, which wins.
#include "levels/LevelSupport.h"

class Level8 : public LevelBase {
    ZERBIN_COMPONENT(Level8)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_sheep", _sheep);
        f("_sheepJumpPos1", _sheepJumpPos1);
        f("_sheepJumpPos2", _sheepJumpPos2);
        f("_sheepJumpPos3", _sheepJumpPos3);
        f("_text", _text);
        f("_lilyEyes", _lilyEyes);
    }

    void Start() override {
        _sheep->onPress.Add([this] { OnSheep(); });
    }

private:
    void OnSheep() {
        if (over) return;
        SheepJump();
    }

    // One sheep over the fence: a copy jumps along the three points, a second apart, and is
    // counted on the way; the sheep can be tapped again once the copy has landed.
    engine::Task<> SheepJump() {
        _sheep->Interactable = false;
        levels::Sound("Lev08-Sheep baa");
        const engine::Vector3 at = _sheep->Transform().Position();
        engine::Ref<engine::GameObject> copy(engine::Instantiate(_sheep->GameObject(), {at.x, at.y, -9}));
        engine::DOJump(copy->Transform(), _sheepJumpPos1->Position(), 2, 1, 1);
        co_await engine::Delay(1000);
        if (copy) engine::DOJump(copy->Transform(), _sheepJumpPos2->Position(), 2, 1, 1);
        levels::Sound("Lev08-Jump boing 01");
        co_await engine::Delay(1000);
        ++_cnt;
        _text->GameObject().SetActive(true);
        _text->SetText(std::to_string(_cnt));
        if (copy) engine::DOJump(copy->Transform(), _sheepJumpPos3->Position(), 2, 1, 1);
        levels::Sound("Lev08-Jump boing 02");
        co_await engine::Delay(1000);
        if (_cnt == 5) {
            over = true;
            ExtensionMethods::ReplaceWith(_lilyEyes[0], _lilyEyes[1]);
            levels::Sound("Lily horlama");
            Win(1.5f);
        } else {
            _sheep->Interactable = true;
        }
    }

    engine::Ref<Toucher> _sheep;
    engine::Ref<engine::Transform> _sheepJumpPos1;
    engine::Ref<engine::Transform> _sheepJumpPos2;
    engine::Ref<engine::Transform> _sheepJumpPos3;
    engine::Ref<engine::TextLabel> _text;
    std::vector<engine::Ref<engine::GameObject>> _lilyEyes;
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level8)
