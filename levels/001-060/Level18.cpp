// Level 18: Tiki is on his way to the toilet. Lift the lid and hide Lily in the toilet first:
// Tiki sits down, Lily jumps up, and Tiki gets the fright of his life.
#include "levels/LevelSupport.h"

class Level18 : public levels::Level {
    ZERBIN_LEVEL(Level18)
public:
    void Start() override {
        State(_tiki, _tikiLevel18RAC, "level18_tiki_walk");
        OnTap(_lid, [this] { OnLid(); });
        OnDrop(_toilet, "Player", [this](engine::GameObject& lily) { OnLilyInToilet(lily); });
    }

private:
    void OnLid() {
        _lid->Interactable = false;
        engine::DOMoveY(_lid->Transform(), 1.3f, 1).SetRelative();
        levels::Sound("Appear Uzun");
    }

    // Only with the lid up. Lily is gone from the floor at once, so she cannot enter twice.
    engine::Task<> OnLilyInToilet(engine::GameObject& lily) {
        if (_lid->Interactable || !Decide()) co_return;
        levels::Sound("blip");
        Replace(lily, _lilyToilet[0]);
        Replace(_lid, _lidLily);
        co_await Wait(2000ms, RealTime);
        levels::Sound("Lily kardes sing");
        engine::DOMove(_tiki->Transform(), _tikiToilet[0]->Transform().Position(), 1.5f).SetEase(engine::Ease::Linear);
        co_await Wait(1500ms, RealTime);
        Show(_toiletCover);
        Show(_toiletInside);
        Replace(_tiki, _tikiToilet[0]);
        State(_tikiToilet[0], _tikiLevel18RAC, "level18_tiki_sitting");
        levels::Sound("release yerlestirme");
        co_await Wait(1500ms, RealTime);
        Hide(_lidLily);
        Replace(_lilyToilet[0], _lilyToilet[1]);
        State(_lilyAnimController, _lily18RAC, "level18_lily_jump");
        levels::Sound("Lily - sinirli");
        co_await Wait(500ms, RealTime);
        Replace(_tikiToilet[0], _tikiToilet[1]);
        State(_tikiToilet[1], _tikiLevel18RAC, "level18_tiki_scared");
        co_await Wait(600ms, RealTime);
        levels::Sound("Lily - kikirdeme");
        State(_lilyAnimController, _lily7RAC, "level7_laugh");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<Toucher>, _lid);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _toilet);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _lilyToilet, 2);
    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily18RAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily7RAC);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lidLily);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tiki);
    ZERBIN_FIELD(std::vector<engine::Ref<TikiAnimController>>, _tikiToilet, 2);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiLevel18RAC);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _toiletCover);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _toiletInside);
};

ZERBIN_REGISTER_COMPONENT(Level18)
