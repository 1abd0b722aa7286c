// Level 191: the cat must be led to the fish. The road tiles turn by a quarter at each tap; the
// cat cannot enter the blocked area and is set back to where it was when dragged into it.
#include "levels/LevelSupport.h"

class Level191 : public levels::Level {
    ZERBIN_LEVEL(Level191)
public:
    void Start() override {
        _catLastPos = _cat->Position();
        OnTap(_roads, [this](std::size_t i) { Turn(i); });
        OnDrop(_fish, "Object", [this](engine::GameObject& cat) { ReachFish(cat); });
    }

    // After the frame's updates (the drag included): the cat never stays inside the blocked area.
    void LateUpdate() override {
        const engine::Vector3 pos = _cat->Position();
        if (_collider->OverlapPoint({pos.x, pos.y}))
            _cat->SetPosition(_catLastPos);
        else
            _catLastPos = pos;
    }

private:
    void Turn(std::size_t i) {
        engine::Transform& tile = _roads[i]->Transform();
        engine::Vector3 angles = tile.EulerAngles();
        angles.z += 90;
        tile.SetEulerAngles(angles);
    }

    void ReachFish(engine::GameObject& cat) {
        if (auto* dragger = cat.GetComponent<Dragger>()) dragger->Interactable = false;
        Win(0);
    }

    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _roads, 1);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _cat);
    ZERBIN_FIELD(engine::Ref<engine::Collider2D>, _collider);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _fish);
    engine::Vector3 _catLastPos;
};

ZERBIN_REGISTER_COMPONENT(Level191)
