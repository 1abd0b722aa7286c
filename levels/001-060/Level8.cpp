// Level 8: counting sheep. Each tap on the sheep sends a copy of it jumping along three points
// and counts it; at the fifth sheep Lily falls asleep, which wins.
#include "levels/LevelSupport.h"

class Level8 : public levels::Level {
    ZERBIN_LEVEL(Level8)
public:
    void Start() override {
        OnTap(_sheep, [this] {
            if (!over) SheepJump();
        });
    }

private:
    // One sheep over the fence: a copy jumps along the three points, a second apart, and is
    // counted on the way; the sheep can be tapped again once the copy has landed.
    engine::Task<> SheepJump() {
        _sheep->Interactable = false;
        levels::Sound("Lev08-Sheep baa");
        const engine::Vector3 at = _sheep->Transform().Position();
        engine::Ref<engine::GameObject> copy(engine::Instantiate(_sheep->GameObject(), {at.x, at.y, -9}));
        engine::DOJump(copy->Transform(), _sheepJumpPos1->Position(), 2, 1, 1);
        co_await Wait(1000ms, RealTime);
        if (copy) engine::DOJump(copy->Transform(), _sheepJumpPos2->Position(), 2, 1, 1);
        levels::Sound("Lev08-Jump boing 01");
        co_await Wait(1000ms, RealTime);
        ++_cnt;
        Show(_text);
        _text->SetText(std::to_string(_cnt));
        if (copy) engine::DOJump(copy->Transform(), _sheepJumpPos3->Position(), 2, 1, 1);
        levels::Sound("Lev08-Jump boing 02");
        co_await Wait(1000ms, RealTime);
        if (_cnt == 5 && Decide()) {
            Replace(_lilyEyes[0], _lilyEyes[1]);
            levels::Sound("Lily horlama");
            Win(1.5f);
        } else {
            _sheep->Interactable = true;
        }
    }

    ZERBIN_FIELD(engine::Ref<Toucher>, _sheep);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _sheepJumpPos1);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _sheepJumpPos2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _sheepJumpPos3);
    ZERBIN_FIELD(engine::Ref<engine::TextLabel>, _text);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _lilyEyes, 2);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level8)
