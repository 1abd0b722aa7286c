// Level 142: rock, paper, scissors. Lily must beat Jenny in three turns; Jenny plays what her
// thought balloon shows, and in the third turn she always wins unless a hand was first dragged
// into her question-mark balloon, which makes her play that hand.
#include "levels/LevelSupport.h"

class Level142 : public levels::Level {
    ZERBIN_LEVEL(Level142)
public:
    void Start() override {
        IdlePlay();
        OnTap(_buttonRock, [this] { Turn(*_buttonRock, ROCK); });
        OnTap(_buttonPaper, [this] { Turn(*_buttonPaper, PAPER); });
        OnTap(_buttonScissors, [this] { Turn(*_buttonScissors, SCISSORS); });
        _questionmark->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnThought(other.GameObject()); });
    }

private:
    static constexpr int ROCK = 0;
    static constexpr int PAPER = 1;
    static constexpr int SCISSORS = 2;
    // The hand that beats `hand`, and the hand that `hand` beats.
    static int Beating(int hand) { return (hand + 1) % 3; }
    static int BeatenBy(int hand) { return (hand + 2) % 3; }

    void LilyPlay(int hand) {
        State(_lilyAnimController, _lilyRAC, "level142_lily_stable");
        ShowHand(hand, *_lilyFrontHand, _lilyHandPaper, _lilyHandScissors);
    }
    void JennyPlay(int hand) {
        State(_jennyAnimController, _jennyRAC, "level142_jenny_stable");
        ShowHand(hand, *_jennyFrontHand, _jennyHandPaper, _jennyHandScissors);
    }
    static void ShowHand(int hand, engine::SpriteRenderer& fist, const engine::Ref<engine::GameObject>& paper,
                         const engine::Ref<engine::GameObject>& scissors) {
        if (hand == ROCK) return;
        fist.SetEnabled(false);
        Show(hand == PAPER ? paper : scissors);
    }
    void IdlePlay() {
        State(_lilyAnimController, _lilyRAC, "level142_lily_idle");
        State(_jennyAnimController, _jennyRAC, "level142_jenny_idle");
        _lilyFrontHand->SetEnabled(true);
        _jennyFrontHand->SetEnabled(true);
        for (auto* hand : {&_lilyHandPaper, &_lilyHandScissors, &_jennyHandPaper, &_jennyHandScissors}) Hide(*hand);
    }

    void OnThought(engine::GameObject& other) {
        int selected = -1;
        if (other.CompareTag("Object"))
            selected = ROCK;
        else if (other.CompareTag("Object2"))
            selected = PAPER;
        else if (other.CompareTag("Object3"))
            selected = SCISSORS;
        else
            return;
        Hide(other);
        Replace(*_questionmark, _thouhtBalloonObjects[static_cast<std::size_t>(selected)]);
        _selectedItem = selected;
    }

    // One turn with Lily's hand `hand`. Once the outcome is decided the buttons do nothing
    // more, and a turn still showing stops at its next step.
    engine::Task<> Turn(Toucher& button, int hand) {
        if (over) co_return;
        button.Interactable = false;
        if (_phase == 0)
            co_await PlainTurn(hand, SCISSORS, ROCK, 0, 2, 1);
        else if (_phase == 1)
            co_await PlainTurn(hand, PAPER, SCISSORS, 1, 1, 3);
        else
            co_await LastTurn(hand);
        button.Interactable = true;
    }

    // A turn where Jenny plays what her balloon shows: `winner` takes it, and her balloon
    // moves on from `balloon` to `nextBalloon`.
    engine::Task<> PlainTurn(int hand, int jenny, int winner, std::size_t turn, std::size_t balloon,
                             std::size_t nextBalloon) {
        JennyPlay(jenny);
        LilyPlay(hand);
        if (hand != winner) {
            FailOnce(0.5f);
            co_return;
        }
        co_await Wait(500ms, RealTime);
        if (over) co_return;
        Show(_checkmarks[turn]);
        co_await Wait(1000ms, RealTime);
        if (over) co_return;
        IdlePlay();
        Replace(_thouhtBalloonObjects[balloon], _thouhtBalloonObjects[nextBalloon]);
        _phase = static_cast<int>(turn) + 1;
    }

    // The third turn is decided at the tap; a button tapped while it is shown changes nothing.
    engine::Task<> LastTurn(int hand) {
        JennyPlay(_selectedItem == -1 ? Beating(hand) : _selectedItem);
        LilyPlay(hand);
        if (!Decide()) co_return;
        if (_selectedItem != BeatenBy(hand)) {
            Res(0.5f);
            co_return;
        }
        co_await Wait(500ms, RealTime);
        State(_lilyAnimController, _lilyRAC, "level142_lily_laugh");
        State(_jennyAnimController, _jennyRAC, "level142_jenny_surprised");
        Show(_checkmarks[2]);
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _buttonRock);
    ZERBIN_FIELD(engine::Ref<Toucher>, _buttonPaper);
    ZERBIN_FIELD(engine::Ref<Toucher>, _buttonScissors);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _checkmarks, 3);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _thouhtBalloonObjects, 4);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _questionmark);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _lilyFrontHand);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _jennyFrontHand);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lilyHandPaper);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lilyHandScissors);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _jennyHandPaper);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _jennyHandScissors);
    int _phase = 0;
    int _selectedItem = -1;
};

ZERBIN_REGISTER_COMPONENT(Level142)
