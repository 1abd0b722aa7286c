/*
 * Builds one tween on the object's own transform from content fields and holds its handle until
 * the component is destroyed. Start picks the tween by animationType, then applies ease, loops and
 * relative mode. The fields are read only there, so changing them later does not alter the running
 * tween.
 */
#include "toolkit/TweenAnimation.h"

#include "engine/Registry.h"
#include "engine/tween/TransformTweens.h"

namespace {

engine::Ease ToEase(TweenAnimation::EaseType e) {
    switch (e) {
        case TweenAnimation::EaseType::Linear: return engine::Ease::Linear;
        case TweenAnimation::EaseType::InOutSine: return engine::Ease::InOutSine;
        case TweenAnimation::EaseType::InSine: return engine::Ease::InSine;
        case TweenAnimation::EaseType::OutSine: return engine::Ease::OutSine;
        case TweenAnimation::EaseType::OutQuad: return engine::Ease::OutQuad;
    }
    // Reached when the field holds a number outside the enum, which C++ allows.
    return engine::Ease::Linear;
}

engine::LoopType ToLoopType(TweenAnimation::Loop l) {
    switch (l) {
        case TweenAnimation::Loop::Restart: return engine::LoopType::Restart;
        case TweenAnimation::Loop::Yoyo: return engine::LoopType::Yoyo;
        case TweenAnimation::Loop::Incremental: return engine::LoopType::Incremental;
    }
    return engine::LoopType::Restart;
}

}  // namespace

void TweenAnimation::Start() {
    engine::Transform& t = Transform();
    switch (animationType) {
        case AnimationType::Move: _tween = engine::DOMove(t, endValue, duration); break;
        case AnimationType::LocalMove: _tween = engine::DOLocalMove(t, endValue, duration); break;
        case AnimationType::Scale: _tween = engine::DOScale(t, endValue, duration); break;
        case AnimationType::Rotate: _tween = engine::DORotate(t, endValue, duration); break;
    }
    // With isRelative, a Move by (1, 1, 1) from (2, 0, 0) ends its first pass at (3, 1, 1).
    _tween.SetEase(ToEase(easeType)).SetLoops(loops, ToLoopType(loopType)).SetRelative(isRelative);
}

void TweenAnimation::OnDestroy() {
    // A tween with endless loops would otherwise go on driving a transform that may be gone.
    _tween.Kill();
    // Emptying the handle keeps RunningTween from returning the killed tween.
    _tween = {};
}

void TweenAnimation::Fields(engine::FieldVisitor& f) {
    f("animationType", animationType);
    f("endValue", endValue);
    f("duration", duration);
    f("loops", loops);
    f("loopType", loopType);
    f("easeType", easeType);
    f("isRelative", isRelative);
}

ZERBIN_REGISTER_COMPONENT(TweenAnimation)
