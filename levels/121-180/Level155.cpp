// Level 155: Bobba cries over a lost match. Swiping the score board makes its two numbers
// change places, and he laughs again.
#include "levels/LevelSupport.h"

class Level155 : public LevelBase {
    ZERBIN_COMPONENT(Level155)
public:
    void Start() override {
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level155_lily_comforting");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level155_bobba_crying");
        _remote->onPress.Add([this] { OnRemote(); });
        _boxClosed->onPress.Add([this] { ExtensionMethods::ReplaceWith(&_boxClosed->GameObject(), _boxOpen); });
        _scoreSwiper->swipeOptions[0].onSwiped.Add([this] { OnScoreSwiped(); });
        _scoreSwiper->swipeOptions[1].onSwiped.Add([this] { OnScoreSwiped(); });
        levels::Sound("155_Bobba_cry");
    }

    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_lil42RAC", _lil42RAC);
        f("_bubbaAnimController", _bubbaAnimController);
        f("_bubbaRAC", _bubbaRAC);
        f("_remote", _remote);
        f("_sportsChannel", _sportsChannel);
        f("_boxClosed", _boxClosed);
        f("_boxOpen", _boxOpen);
        f("_scoreSwiper", _scoreSwiper);
        f("_score0", _score0);
        f("_score5", _score5);
    }

private:
    void OnRemote() {
        _sportsChannel->SetActive(true);
        levels::Sound("155_tv");
    }

    engine::Task<> OnScoreSwiped() {
        if (over) co_return;
        over = true;
        const engine::Vector3 score0Start = _score0->Position();
        engine::DOMove(*_score0, _score5->Position(), 1).SetEase(engine::Ease::Linear);
        engine::DOMove(*_score5, score0Start, 1).SetEase(engine::Ease::Linear);
        levels::Sound("appear");
        co_await engine::Delay(1100);
        _lilyAnimController->PlayStandardAnim(_lil42RAC, "level42_lily_sitting_happy");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level155_bobba_happy");
        Win(1.5f);
        levels::Sound("Bobba laugh 1");
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    std::shared_ptr<engine::AnimatorController> _lil42RAC;
    engine::Ref<BobbaAnimController> _bubbaAnimController;
    std::shared_ptr<engine::AnimatorController> _bubbaRAC;
    engine::Ref<Toucher> _remote;
    engine::Ref<engine::GameObject> _sportsChannel;
    engine::Ref<Toucher> _boxClosed;
    engine::Ref<engine::GameObject> _boxOpen;
    engine::Ref<Swiper> _scoreSwiper;
    engine::Ref<engine::Transform> _score0;
    engine::Ref<engine::Transform> _score5;
};

ZERBIN_REGISTER_COMPONENT(Level155)
