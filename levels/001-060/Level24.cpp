// Level 24: a bald head is to grow hair. The seeds go on it first; watered with the can, they
// grow into hair. A can that comes before the seeds does nothing.
#include "levels/LevelSupport.h"

class Level24 : public levels::Level {
    ZERBIN_LEVEL(Level24)
public:
    void Start() override {
        _head->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnHeadEnter(other.GameObject()); });
    }

private:
    void OnHeadEnter(engine::GameObject& item) {
        if (item.CompareTag("Object")) {
            Replace(item, _headSeeds);
            levels::Sound("release yerlestirme");
        } else if (item.CompareTag("Player") && _headSeeds->ActiveSelf()) {
            Water(item);
        }
    }

    engine::Task<> Water(engine::GameObject& can) {
        Replace(can, _headCan);
        levels::Sound("23- sulama sesi");
        co_await Wait(1500ms, RealTime);
        Hide(_headSeeds);
        Hide(_headCan);
        Show(_hair);
        Replace(_faces[0], _faces[1]);
        levels::Sound("23- cocuk gulme sesi");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _head);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _headSeeds);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _headCan);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _hair);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _faces, 2);
};

ZERBIN_REGISTER_COMPONENT(Level24)
