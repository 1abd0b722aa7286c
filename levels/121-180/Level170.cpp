// Level 170: a restless baby and a tired mother. The baby goes into the baby seat, which can
// then be carried onto Gymmy; on him the baby falls asleep and the mother is happy.
#include "levels/LevelSupport.h"

class Level170 : public levels::Level {
    ZERBIN_LEVEL(Level170)
public:
    void Start() override {
        OnDrop(_babySeatTE, "Player", [this](engine::GameObject& baby) { OnBabyInSeat(baby); });
        OnDrop(_gymmy, "Object", [this](engine::GameObject& seat) { OnSeatOnGymmy(seat); });
    }

private:
    void OnBabyInSeat(engine::GameObject& baby) {
        Replace(baby, _babyInSeat);
        _babySeat->Interactable = true;
    }

    engine::Task<> OnSeatOnGymmy(engine::GameObject& seat) {
        Replace(seat, _babySeatOnGymmy);
        _mom->SetLocalScale({-1, 1, 1});
        co_await Wait(3000ms, RealTime);
        Replace(_babyOnGymmyFaces[0], _babyOnGymmyFaces[1]);
        Replace(_momFaces[0], _momFaces[1]);
        Win(1.5f);
        levels::Sound("171_baby_sleep");
    }

    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _babySeatTE);
    ZERBIN_FIELD(engine::Ref<Dragger>, _babySeat);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _babyInSeat);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _gymmy);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _babySeatOnGymmy);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _babyOnGymmyFaces, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _momFaces, 2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _mom);
};

ZERBIN_REGISTER_COMPONENT(Level170)
