// Level 2: Lily is sad: bugs are crawling on her. The spray bottle, dragged over each bug, gets
// rid of it; one hides in the bathroom cabinet and one under her hair. The fourth makes her
// happy.
#include <cmath>

#include "levels/LevelSupport.h"

class Level2 : public LevelBase {
    ZERBIN_COMPONENT(Level2)
public:
    void Start() override {
        levels::Sound("Lily - Sad");
        _lilyAnimController->PlayStandardAnim(_lilySadController, "");
        doorClosed->onPress.Add([this] {
            ExtensionMethods::ReplaceWith(doorClosed->GameObject(), doorOpen);
            levels::Sound("banyo dolabi acma");
        });
        hairToucher->onPress.Add([this] {
            ExtensionMethods::ReplaceWith(hairToucher->GameObject(), hairPart);
            levels::Sound("Hair shake");
        });
        bottleTE->OnTriggerEnter2d.Add([this](engine::Collider2D& other) {
            if (other.GameObject().CompareTag("Player")) Spray(other.GameObject());
        });
    }

    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilySadController", _lilySadController);
        f("_lilyHappyController", _lilyHappyController);
        f("doorClosed", doorClosed);
        f("doorOpen", doorOpen);
        f("hairToucher", hairToucher);
        f("hairPart", hairPart);
        f("bottleTE", bottleTE);
        f("bottle", bottle);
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
        co_await engine::Delay(700);
        item->SetActive(false);
        bottle->Transform().SetEulerAngles({0, 0, 0});
        bottle->ResetPosition();
        bottle->Interactable = true;
        bottleTE->SetEnabled(true);
        if (++cnt == 4) {
            _lilyAnimController->PlayStandardAnim(_lilyHappyController, "");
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

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilySadController;
    std::shared_ptr<engine::AnimatorController> _lilyHappyController;
    engine::Ref<Toucher> doorClosed;
    engine::Ref<engine::GameObject> doorOpen;
    engine::Ref<Toucher> hairToucher;
    engine::Ref<engine::GameObject> hairPart;
    engine::Ref<TriggerEmitter> bottleTE;
    engine::Ref<Dragger> bottle;
    int cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level2)
