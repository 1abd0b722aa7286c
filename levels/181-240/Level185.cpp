// Level 185: Rirerero climbs towards an alien ship. Three asteroids thrown into the ship's field
// before his five-second climb ends destroy it; if the climb ends first, he is lost.
#include "levels/LevelSupport.h"

class Level185 : public levels::Level {
    ZERBIN_LEVEL(Level185)
public:
    void Start() override {
        _ironman->Play("level185_rirerero_vs_alien");
        _martianAnimController->PlayAnim("level185_martian_evil_laugh");
        levels::Sound("185_ship");
        engine::DOMoveY(_ironman->Transform(), 2.3f, 5)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { TimeOut(); });
        for (auto& asteroid : _asteroids) {
            Dragger* a = asteroid.Get();
            a->DragEndedEvent.Add([this, a] { OnRelease(*a); });
        }
    }

private:
    void TimeOut() {
        if (over) return;
        Hide(_ironman);
        over = true;
        Res(0);
    }

    // Counts only a release inside the field; the field is off while one asteroid flies.
    void OnRelease(Dragger& a) {
        const engine::Vector3 p = a.Transform().Position();
        if (!_waves->OverlapPoint({p.x, p.y})) return;
        _waves->SetEnabled(false);
        ++_cnt;
        a.Interactable = false;
        engine::DOMoveY(a.Transform(), 0, 3).SetSpeedBased().OnComplete([this, &a] { Impact(a); });
    }

    void Impact(Dragger& a) {
        engine::Transform* rock = a.Transform().GetChild(0);
        rock->SetParent(nullptr, true);
        Show(rock->GameObject());
        Hide(a);
        engine::DOPunchPosition(*_ufo, {0.01f, 0.01f, 0}, 0.5f, 10, 1);
        levels::Sound("185_stone");
        if (over || _cnt != 3) {
            _waves->SetEnabled(true);
            return;
        }
        over = true;
        Hide(_waves);
        Show(_explosionBig);
        engine::KillTweensOf(&_ironman->Transform());  // the climb ends without its time-out
        _ironman->Play("level185_rirerero_idle");
        engine::DOMoveY(_ironman->Transform(), -2, 0.5f);
        _martianAnimController->PlayAnim("level185_martian_angry");
        engine::DOScale(*_ufo, 0, 1);
        Win(0.5f);
        levels::Sound("185_explosion");
    }

    ZERBIN_FIELD(engine::Ref<engine::Animator>, _ironman);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martianAnimController);
    ZERBIN_FIELD(std::vector<engine::Ref<Dragger>>, _asteroids, 3);
    ZERBIN_FIELD(engine::Ref<engine::Collider2D>, _waves);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _explosionBig);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ufo);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level185)
