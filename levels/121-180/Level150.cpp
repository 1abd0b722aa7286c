// Level 150: every object the player taps fails, except the two right ones; those do nothing
// alone, and touched with two fingers at the same time they win.
#include "engine/Camera.h"
#include "engine/physics/Physics2D.h"
#include "levels/LevelSupport.h"

class Level150 : public levels::Level {
    ZERBIN_LEVEL(Level150)
public:
    void Start() override {
        OnTap(_others, [this](std::size_t) { FailOnce(0); });
    }

    // The touches of this frame, each picking the first 2D collider under it: the two right
    // objects touched in one frame win. The flags last one frame.
    void Update() override {
        if (over) return;
        const engine::Camera* camera = engine::Camera::Main();
        if (camera == nullptr) return;
        for (const engine::Touch& touch : engine::Input::Touches()) {
            const engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
            const engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
            if (hit == nullptr) continue;
            if (hit->GameObject().CompareTag("Object")) {
                _pressing1 = true;
            } else if (hit->GameObject().CompareTag("Object2")) {
                _pressing2 = true;
            }
        }
        if (_pressing1 && _pressing2) {
            over = true;
            Win(0);
        }
        _pressing1 = false;
        _pressing2 = false;
    }

private:
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _others);
    bool _pressing1 = false;
    bool _pressing2 = false;
};

ZERBIN_REGISTER_COMPONENT(Level150)
