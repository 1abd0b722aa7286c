// Level 30: the robot needs a clean battery. Behind the curtain is a sink; its tap runs water,
// the dirty battery washed under it comes clean, and only the clean battery starts the robot.
#include "levels/LevelSupport.h"

class Level30 : public levels::Level {
    ZERBIN_LEVEL(Level30)
public:
    void Start() override {
        OnTap(_closedCurtains, [this](std::size_t) {
            Replace(_closedCurtains[0], _openCurtains);
            levels::Sound("fold cloth");
        });
        OnTap(_sink, [this] {
            Show(_water);
            levels::Sound("30 - su akmasi");
        });
        OnDrop(_water, "Player", [this](engine::GameObject& battery) { Wash(battery); });
        OnDrop(_robot, "Player", [this](engine::GameObject& battery) { Insert(battery); });
    }

private:
    void Wash(engine::GameObject& battery) {
        _water->SetEnabled(false);
        engine::Transform& t = battery.Transform();
        engine::DOJump(t, t.Position(), 0.1f, 1, 0.5f);
        levels::Sound("23-Belirme");
        t.GetChild(0)->GameObject().SetActive(false);
        batteryCleaned = true;
    }

    void Insert(engine::GameObject& battery) {
        if (!batteryCleaned) return;
        Hide(battery);
        Replace(_robotOffOn[0], _robotOffOn[1]);
        levels::Sound("29- robot on");
        Win(1.5f);
    }

    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _closedCurtains, 1);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _openCurtains);
    ZERBIN_FIELD(engine::Ref<Toucher>, _sink);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _water);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _robot);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _robotOffOn, 2);
    bool batteryCleaned = false;
};

ZERBIN_REGISTER_COMPONENT(Level30)
