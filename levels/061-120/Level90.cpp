// Level 90: a penalty shot against a goalkeeper. Fed chips and then water, four times over, the
// keeper grows a big belly and Jenny's shot scores; shot earlier, the keeper catches the ball.
#include "levels/LevelSupport.h"

// Runs two flows that meet in _bellyDone: feeding, which sets it, and the shot, which reads it.
// Start hooks both up, the keeper's trigger going to OnKeeper and a tap on Jenny to Shot. OnKeeper
// passes an item by its tag to Eat or Drink, which flip _cipsDone to hand the turn to each other.
// Both are coroutines that set their flags only after a one-second wait, so feeding and a shot can
// run at the same time.
class Level90 : public levels::Level {
    ZERBIN_LEVEL(Level90)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level90_lily_eating");
        State(_jennyAnimController, _jennyRAC, "level90_jenny_idle");
        for (const engine::Ref<Dragger>& chip : _cips) {
            Dragger* c = chip.Get();
            c->DragStartedEvent.Add([this, c] { c->Transform().SetParent(_jenny->Transform().Parent(), true); });
        }
        _keeper->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnKeeper(other.GameObject()); });
        OnTap(_jenny, [this] { Shot(); });
    }

private:
    // Chips and water alternate, chips first. Once the belly has grown the keeper takes nothing
    // more, so no drink is used up or counted after the fourth.
    void OnKeeper(engine::GameObject& item) {
        if (_bellyDone) return;
        // An item out of turn matches neither branch and is left as it is: water before chips, or
        // another chip once one has been eaten.
        if (!_cipsDone && item.CompareTag("Object")) Eat(item);
        else if (_cipsDone && item.CompareTag("Object2")) Drink(item);
    }

    engine::Task<> Eat(engine::GameObject& chip) {
        Replace(chip, _keeperCips);
        levels::Sound("Yemek yeme");
        co_await Wait(1000ms, RealTime);
        Hide(_keeperCips);
        Replace(_keeperFaces[0], _keeperFaces[1]);
        // Set only after the second of eating, so water offered during it is still refused.
        _cipsDone = true;
    }

    engine::Task<> Drink(engine::GameObject& bottle) {
        Replace(bottle, _keeperWater);
        levels::Sound("90-bottle_drink");
        co_await Wait(1000ms, RealTime);
        Hide(_keeperWater);
        Replace(_keeperFaces[1], _keeperFaces[0]);
        ++_cnt;
        // Drinks one to three reopen the chips turn; the fourth leaves _cipsDone true and grows
        // the belly. A drink begun before that may end later with _cnt at 5, and the _bellyDone
        // test then keeps the belly and its sound from being repeated.
        if (_cnt < 4) {
            _cipsDone = false;
        } else if (!_bellyDone) {
            Show(_belly);
            _bellyDone = true;
            levels::Sound("23-Belirme");
        }
    }

    // One tap, one outcome: the belly decides whether the keeper can reach the ball.
    engine::Task<> Shot() {
        if (!Decide()) co_return;
        co_await Wait(StateLength(_jennyAnimController, _jennyRAC, "level90_jenny_shot", 300), RealTime);
        engine::DOJump(*_ball, _ballPos->Position(), 1.5f, 1, 1.25f).SetEase(engine::Ease::Linear);
        engine::DOScale(*_ball, 0.6f, 1.25f).SetEase(engine::Ease::Linear);
        levels::Sound("77_ball");
        co_await Wait(250ms, RealTime);
        State(_jennyAnimController, _jennyRAC, "level90_jenny_idle");
        co_await Wait(800ms, RealTime);
        // Read 1050 ms after the ball takes off (250 + 800), while its jump lasts 1250 ms, so the
        // keeper reacts just before it lands. A fourth drink that ends by then still counts,
        // though it was unfinished at the tap.
        if (!_bellyDone) {
            Replace(_keepers[0], _keepers[1]);
            State(_jennyAnimController, _jennyRAC, "level64_jenny_sad");
            Res(1);
            co_return;
        }
        Replace(_keepers[0], _keepers[2]);
        levels::Sound("90-kaleci_ha");
        State(_lilyAnimController, _lilyRAC, "level90_lily_happy");
        const auto happy = StateLength(_jennyAnimController, _jennyRAC, "level63_jenny_happy", 50);
        levels::Sound("Lily - kikirdeme");
        co_await Wait(happy, RealTime);
        _jennyAnimController->DisableAnimator();
        Win(1);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _jenny);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ball);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ballPos);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _keepers, 3);
    ZERBIN_FIELD(std::vector<engine::Ref<Dragger>>, _cips);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _keeper);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _keeperFaces, 2);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _keeperWater);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _keeperCips);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _belly);
    bool _bellyDone = false;
    bool _cipsDone = false;
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level90)
