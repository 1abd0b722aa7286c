// Level 2: Lily is sad: bugs are crawling on her. The spray bottle, dragged over each bug, gets
// rid of it; one hides in the bathroom cabinet and one under her hair. The fourth makes her
// happy.
#include <cmath>

#include "levels/LevelSupport.h"

class Level2 : public levels::Level {
    ZERBIN_LEVEL(Level2)
public:
    void Start() override {
        levels::Sound("Lily - Sad");
        State(_lilyAnimController, _lilySadController, "");
        OnTap(doorClosed, [this] {
            Replace(doorClosed, doorOpen);
            levels::Sound("banyo dolabi acma");
        });
        OnTap(hairToucher, [this] {
            Replace(hairToucher, hairPart);
            levels::Sound("Hair shake");
        });
        OnDrop(bottleTE, "Player", [this](engine::GameObject& bug) { Spray(&bug); });
    }

private:
    // The bottle tips over the item and shakes while it sprays; the relay is off meanwhile, so
    // nothing else it touches counts. Then the item is gone and the bottle goes home.
    engine::Task<> Spray(engine::Ref<engine::GameObject> item) {
        levels::Sound("Siseyi sikma");
        bottle->Interactable = false;
        bottleTE->SetEnabled(false);
        bottle->Dragging = false;
        RotateAround(bottle->Transform(), bottleTE->Transform().Position(), 120);
        engine::DOShakePosition(bottle->Transform(), 0.5f, 0.03f, 10, 90, false, true);
        co_await Wait(700ms, RealTime);
        Hide(item);
        bottle->Transform().SetEulerAngles({0, 0, 0});
        bottle->ResetPosition();
        bottle->Interactable = true;
        bottleTE->SetEnabled(true);
        if (++cnt == 4) {
            State(_lilyAnimController, _lilyHappyController, "");
            levels::Sound("Lily - kikirdeme");
            Win(2);
        }
    }

    // Turns `t` by `degrees` about the z axis through `pivot` (position and rotation).
    static void RotateAround(engine::Transform& t, engine::Vector3 pivot, float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        const engine::Vector3 p = t.Position();
        const float dx = p.x - pivot.x;
        const float dy = p.y - pivot.y;
        t.SetPosition({pivot.x + dx * std::cos(r) - dy * std::sin(r), pivot.y + dx * std::sin(r) + dy * std::cos(r), p.z});
        const engine::Vector3 e = t.EulerAngles();
        t.SetEulerAngles({e.x, e.y, e.z + degrees});
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilySadController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyHappyController);
    ZERBIN_FIELD(engine::Ref<Toucher>, doorClosed);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, doorOpen);
    ZERBIN_FIELD(engine::Ref<Toucher>, hairToucher);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, hairPart);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, bottleTE);
    ZERBIN_FIELD(engine::Ref<Dragger>, bottle);
    int cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level2)
