// Level 198: Tiki is sad while Bobba sits at the table. The hammer dropped on the table breaks
// it; Bobba falls to the floor and Tiki jumps for joy.
#include "levels/LevelSupport.h"

class Level198 : public levels::Level {
    ZERBIN_LEVEL(Level198)
public:
    void Start() override {
        _tikiAnimController->PlayAnim("level198_tiki_sad");
        _bubbaAnimController->PlayAnim("level198_bobba_idle");
        OnDrop(_table, "Object", [this](engine::GameObject& hammer) { OnHammer(hammer); });
    }

private:
    // The table is swapped for the broken one, so this runs once.
    engine::Task<> OnHammer(engine::GameObject& hammer) {
        Replace(hammer, _hammerTable);
        co_await Wait(1050ms, RealTime);
        Replace(_table, _tableBroken);
        _bubbaAnimController->PlayAnim("level198_bobba_falls");
        co_await Wait(300ms, RealTime);
        engine::DOJump(_bubbaAnimController->Transform(), _bubbaLastPos->Position(), 0.2f, 1, 1);
        Hide(_hammerTable);
        co_await Wait(1200ms, RealTime);
        _tikiAnimController->Transform().SetPosition(_tikiLastPos->Position());
        _bubbaAnimController->PlayAnim("level198_bobba_lying_down");
        _tikiAnimController->PlayAnim("level198_tiki_jump");
        Win(2);
    }

    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _table);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _tableBroken);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _hammerTable);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bubbaLastPos);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _tikiLastPos);
};

ZERBIN_REGISTER_COMPONENT(Level198)
