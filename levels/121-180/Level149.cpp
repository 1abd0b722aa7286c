// Level 149: five candies belong in their five places, and sneaky Tiki hides one of them.
// The right thing dropped on Tiki makes him run, and the hidden candy jumps out; candies fly
// into place when tapped or are dragged there. The fifth candy wins.
#include "levels/LevelSupport.h"

class Level149 : public levels::Level {
    ZERBIN_LEVEL(Level149)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level149_lily_angry");
        State(_tikiAnimController, _tikiRAC, "level149_tiki_sneaky");
        OnDrop(_tiki, "Object2", [this](engine::GameObject& thing) { ScareTiki(thing); });
        for (const auto& candy : _candyTouchers) {
            Toucher* tapped = candy.Get();
            tapped->onPress.Add([this, tapped] { FlyIntoPlace(*tapped); });
        }
        OnDrop(_candyShadows, "Object", [this](std::size_t i, engine::GameObject& candy) { DropInPlace(i, candy); });
        levels::Sound("Lily - grumble");
    }

private:
    static constexpr std::size_t HIDDEN_CANDY = 3;

    engine::Task<> ScareTiki(engine::GameObject& thing) {
        _tiki->SetEnabled(false);
        if (auto* drag = thing.GetComponent<Dragger>()) {
            drag->Interactable = false;
            drag->ResetPosition();
        }
        State(_tikiAnimController, _tikiRAC, "level149_tiki_running");
        Toucher& hidden = *_candyTouchers[HIDDEN_CANDY];
        Show(hidden);
        engine::DOJump(hidden.Transform(), _tikiCandyPos->Position(), 1, 1, 1);
        engine::DOScale(hidden.Transform(), 0.8f, 1);
        co_await Wait(1000ms, RealTime);
        State(_tikiAnimController, _tikiRAC, "level149_tiki_sneaky");
    }

    // A tapped candy flies to the place of the current count, whichever candy filled what;
    // one candy flies at a time.
    engine::Task<> FlyIntoPlace(Toucher& candy) {
        if (_moving || static_cast<std::size_t>(_cnt) >= _candys.size()) co_return;
        _moving = true;
        engine::DOMove(candy.Transform(), _candys[_cnt]->Transform().Position(), 1).SetEase(engine::Ease::InSine);
        co_await Wait(1000ms, RealTime);
        Hide(candy);
        _moving = false;
        if (static_cast<std::size_t>(_cnt) >= _candys.size()) co_return;
        Replace(_candyShadows[_cnt], _candys[_cnt]);
        if (++_cnt == 5) Finish();
        levels::Sound("jump_pop");
    }

    void DropInPlace(std::size_t i, engine::GameObject& candy) {
        if (auto* drag = candy.GetComponent<Dragger>()) {
            drag->Interactable = false;
            drag->ResetPosition();
        }
        Replace(_candyShadows[i], _candys[i]);
        if (++_cnt == 5) Finish();
        levels::Sound("jump_pop");
    }

    void Finish() {
        State(_lilyAnimController, _lilyRAC, "level149_lily_happy");
        State(_tikiAnimController, _tikiRAC, "level149_tiki_angry");
        Win(1.5f);
        levels::Sound("Lily Yes!");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(std::vector<engine::Ref<TriggerEmitter>>, _candyShadows, 5);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _candys, 5);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _candyTouchers, 4);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _tiki);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _tikiCandyPos);
    int _cnt = 0;
    bool _moving = false;
};

ZERBIN_REGISTER_COMPONENT(Level149)
