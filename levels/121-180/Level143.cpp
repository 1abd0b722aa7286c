// Level 143: Tiki hangs from a branch that breaks at its second tap. Shaking the device first
// makes Bubba fall over under the tree, so Tiki lands on his belly and bounces to safety;
// without Bubba below, Tiki hits the ground.
#include "levels/LevelSupport.h"

class Level143 : public levels::Level {
    ZERBIN_LEVEL(Level143)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level143_lily_worried");
        State(_bubbaAnimController, _bubbaRAC, "level143_bobba_worried");
        State(_tikiAnimController, _tikiRAC, "level143_tiki_hanging");
        OnTap(_branch, [this] { TapBranch(); });
        _shakeDetector->onShake.Add([this] { BubbaFalls(); });
    }

private:
    // Bubba falls over once and slides under the branch, where he lies still.
    engine::Task<> BubbaFalls() {
        if (_bubbaDown) co_return;
        _bubbaDown = true;
        const int length = _bubbaAnimController->PlayAndGetLength(_bubbaRAC, "level143_bobba_falls", 1, 0);
        const float slide = std::max(0.0f, static_cast<float>(length) / 1000 - 1.2f);
        engine::DOMoveX(_bubbaAnimController->Transform(), 0.9f, slide).SetRelative().SetDelay(1.2f);
        co_await Wait(levels::Ms(levels::LengthLess(length, 20)), RealTime);
        _bubbaAnimController->DisableAnimator();
    }

    // Whether Bubba lies below is decided at the second tap; the branch stays locked after it.
    engine::Task<> TapBranch() {
        _branch->Interactable = false;
        engine::Transform& branch = _branch->Transform();
        if (_cnt == 0) {
            engine::DOShakePosition(branch, 1, 0.05f, 10, 90, false, true);
            co_await Wait(1000ms, RealTime);
            _branch->Interactable = true;
            _cnt = 1;
            co_return;
        }

        engine::Transform& tiki = _tikiAnimController->Transform();
        tiki.SetParent(nullptr, true);
        engine::DOMoveY(branch, -2, 1).SetRelative().SetEase(engine::Ease::Linear);
        engine::DORotate(branch, {0, 0, -210}, 1, engine::RotateMode::FastBeyond360).SetRelative();
        State(_tikiAnimController, _tikiRAC, "level143_tiki_falling");

        if (_bubbaDown) {
            engine::DOMoveY(tiki, -1, 0.6f).SetRelative().SetEase(engine::Ease::Linear).OnComplete([this] { Bounce(); });
            co_return;
        }
        engine::DOMoveY(tiki, -2, 0.8f).SetRelative().SetEase(engine::Ease::Linear);
        co_await Wait(700ms, RealTime);
        co_await Wait(StateLength(_tikiAnimController, _tikiRAC, "level143_tiki_on_the_ground", 20), RealTime);
        _tikiAnimController->DisableAnimator();
        State(_lilyAnimController, _lilyRAC, "level143_lily_sad");
        State(_bubbaAnimController, _bubbaRAC, "level147_bobba_sad");
        Res(0.5f);
    }

    // Tiki lands on Bubba's belly and jumps on by the offset that `_tikiLastPos` holds.
    void Bounce() {
        State(_tikiAnimController, _tikiRAC, "level143_tiki_fall2");
        _bubbaAnimController->EnableAnimator();
        State(_bubbaAnimController, _bubbaRAC, "level143_bobba_belly");
        FlashHitlines();
        engine::Transform& tiki = _tikiAnimController->Transform();
        engine::DOJump(tiki, tiki.Position() + _tikiLastPos->Position(), 2, 1, 1)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] {
                State(_lilyAnimController, _lilyRAC, "level143_lily_happy");
                State(_bubbaAnimController, _bubbaRAC, "level143_bobba_surprised");
                State(_tikiAnimController, _tikiRAC, "level143_tiki_happy");
                Win(1.5f);
            });
    }

    engine::Task<> FlashHitlines() {
        Show(_hitlines);
        co_await Wait(0.4s, GameTime);
        Hide(_hitlines);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _branch);
    ZERBIN_FIELD(engine::Ref<ShakeDetector>, _shakeDetector);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _tikiLastPos);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _hitlines);
    int _cnt = 0;
    bool _bubbaDown = false;
};

ZERBIN_REGISTER_COMPONENT(Level143)
