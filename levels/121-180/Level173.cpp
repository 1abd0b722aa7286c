// Level 173: three sheep to shear with the clipper. The first two lose their wool; the third
// is a rabbit in wool that breaks the clipper, and only blowing its wool away wins.
#include "levels/LevelSupport.h"

class Level173 : public levels::Level {
    ZERBIN_LEVEL(Level173)
public:
    void Start() override {
        OnDrop(_sheeps, "Object", [this](std::size_t i, engine::GameObject&) {
            if (i == 2)
                OnRabbitSheep();
            else
                OnSheep(i);
        });
        OnDrop(_mouthTrigger, "Object2", [this](engine::GameObject& blower) { OnBlow(blower); });
    }

private:
    // Shears sheep i: the clipper is out of play (hidden, no drag) until the wool is off.
    engine::Task<> OnSheep(std::size_t i) {
        Hide(_clipper);
        Show(_sheepClipperAnimations[i]);
        _clipper->Interactable = false;
        _clipper->Dragging = false;
        levels::Sound("173_Scissors");
        const auto& wools = i == 0 ? _sheep1Wools : _sheep2Wools;
        co_await DropWool(wools);
        Hide(_sheeps[i]);
        _clipper->Interactable = true;
        Hide(_sheepClipperAnimations[i]);
        Show(_clipper);
    }

    engine::Task<> OnRabbitSheep() {
        _sheeps[2]->SetEnabled(false);
        Show(_angryFace);
        Replace(_clipper, _sheepClippers[0]);
        const engine::Vector3 at = _sheepWithRabbit->Position();
        engine::DOJump(*_sheepWithRabbit, at, 1, 1, 0.5f);
        levels::Sound("173_angrysheep");
        co_await Wait(500ms, RealTime);
        Replace(_sheepClippers[0], _sheepClippers[1]);
    }

    engine::Task<> OnBlow(engine::GameObject& blower) {
        _mouthTrigger->SetEnabled(false);
        Replace(blower, _mouth);
        Hide(_angryFace);
        levels::Sound("173_blow");
        co_await DropWool(_sheep3Wools);
        Hide(_sheeps[2]);
        Win(2.5f);
        levels::Sound("173_rabbit");
    }

    // The four wool pieces, 300 ms apart.
    engine::Task<> DropWool(const std::vector<engine::Ref<engine::GameObject>>& wools) {
        Show(wools[0]);
        for (std::size_t k = 1; k < 4; ++k) {
            co_await Wait(300ms, RealTime);
            Show(wools[k]);
        }
    }

    ZERBIN_FIELD(std::vector<engine::Ref<TriggerEmitter>>, _sheeps, 3);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _sheepClipperAnimations, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _sheep1Wools, 4);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _sheep2Wools, 4);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _sheep3Wools, 4);
    ZERBIN_FIELD(engine::Ref<Dragger>, _clipper);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _sheepWithRabbit);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _sheepClippers, 2);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _mouthTrigger);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _mouth);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _angryFace);
};

ZERBIN_REGISTER_COMPONENT(Level173)
