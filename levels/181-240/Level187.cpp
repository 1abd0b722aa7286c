// Level 187: Jenny is exhausted in the heat. Each tap makes her drip a drop of sweat; the sun
// dragged onto the drop evaporates it into the cloud, and after five drops the grown cloud rains
// on her.
#include "levels/LevelSupport.h"

class Level187 : public levels::Level {
    ZERBIN_LEVEL(Level187)
public:
    void Start() override {
        _jennyAnimController->PlayAnim("level189_jenny_tired");
        levels::Sound("breathing");
        OnTap(_jenny, [this] { Drip(); });
        OnDrop(_waterSplash, "Object", [this](engine::GameObject&) { Evaporate(); });
    }

private:
    engine::Task<> Drip() {
        _jenny->Interactable = false;
        Show(_jennyDrops[static_cast<std::size_t>(_cnt)]);
        co_await Wait(1300ms, RealTime);
        levels::Sound("187_waterdrip");
        co_await Wait(300ms, RealTime);
        Show(_waterSplash);
    }

    engine::Task<> Evaporate() {
        // One cycle per drop: the sun entering again while this cycle runs is not a second one.
        if (!_sun->Interactable) co_return;
        _sun->Interactable = false;
        const auto i = static_cast<std::size_t>(_cnt);
        co_await Wait(1000ms, RealTime);
        Hide(_waterSplash);
        Show(_waterVapours[i]);
        levels::Sound("187_buhar");
        co_await Wait(2000ms, RealTime);
        Hide(_waterVapours[i]);
        _cloudSize += 0.15f;
        engine::DOScale(*_cloud, _cloudSize, 0.5f);
        co_await Wait(500ms, RealTime);
        ++_cnt;
        _sun->ResetPosition();
        if (_cnt == 5) {
            Show(_rain);
            _jennyAnimController->PlayAnim("level189_jenny_happy");
            Win(1.5f);
            levels::Sound("187_rain");
        } else {
            _jenny->Interactable = true;
            _sun->Interactable = true;
        }
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(engine::Ref<Toucher>, _jenny);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _jennyDrops, 5);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _waterSplash);
    ZERBIN_FIELD(engine::Ref<Dragger>, _sun);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _waterVapours, 5);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _cloud);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _rain);
    int _cnt = 0;
    float _cloudSize = 0.25f;
};

ZERBIN_REGISTER_COMPONENT(Level187)
