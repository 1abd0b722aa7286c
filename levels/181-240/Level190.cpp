// Level 190: every tap on the button makes Jenny jump on it. The third jump breaks it, unless two
// planks were put under it first; then it holds and the level is won.
#include <algorithm>

#include "levels/LevelSupport.h"

class Level190 : public levels::Level {
    ZERBIN_LEVEL(Level190)
public:
    void Start() override {
        _jennyAnimController->PlayAnim("level190_jenny_idle");
        OnTap(_button, [this] { Jump(); });
        OnDrop(_buttonTE, "Object", [this](engine::GameObject& plank) { PlacePlank(plank); });
    }

private:
    void PlacePlank(engine::GameObject& plank) {
        // Every plank the scene offers has its place; a further one is ignored rather than indexed past the end.
        if (_woodIndex >= static_cast<int>(_buttonWoods.size())) return;
        Replace(plank, _buttonWoods[static_cast<std::size_t>(_woodIndex)]);
        ++_woodIndex;
        levels::Sound("190_wood");
        if (_woodIndex == 2) _done = true;
    }

    engine::Task<> Jump() {
        _button->Interactable = false;
        ++_cnt;
        if (_cnt == 3 && !_done) {
            Replace(*_button, _brokenButton);
            const int length = _jennyAnimController->PlayAnimAndGetLength("level190_jenny_falls");
            engine::DOMoveY(_jennyAnimController->Transform(), -15, 5).SetRelative().SetEase(engine::Ease::Linear);
            Res(0.5f);
            co_await Wait(levels::Ms(std::max(0, length - 50)), RealTime);
            _jennyAnimController->DisableAnimator();
            co_return;
        }
        _jennyAnimController->PlayAnim("level190_jenny_jump");
        engine::Transform& button = _button->Transform();
        engine::DOJump(button, button.Position(), -0.05f, 1, 0.2f).SetDelay(0.68f);
        co_await Wait(500ms, RealTime);
        levels::Sound("190_jump");
        co_await Wait(1000ms, RealTime);
        _jennyAnimController->PlayAnim("level190_jenny_idle");
        if (_cnt == 3) {
            _jennyAnimController->PlayAnim("level62_jenny_happy");
            Win(1);
            levels::Sound("62_jenny_yes");
        } else {
            _button->Interactable = true;
        }
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _brokenButton);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _buttonTE);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _buttonWoods, 2);
    int _cnt = 0;
    int _woodIndex = 0;
    bool _done = false;
};

ZERBIN_REGISTER_COMPONENT(Level190)
