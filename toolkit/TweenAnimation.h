#pragma once
// A tween set up in the scene: when the component starts it runs one tween of its own
// transform (move, local move, scale or rotation to `endValue`, or by it when `isRelative`),
// for `duration` seconds of game time, `loops` times (-1: without end) with `loopType`.
// Destroying the component (or its object) kills the tween; the transform keeps where it was.
//
// Content fields: animationType, endValue, duration, loops, loopType, easeType, isRelative.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

class TweenAnimation : public engine::Component {
    ZERBIN_COMPONENT(TweenAnimation)
public:
    enum class AnimationType { Move = 0, LocalMove = 1, Scale = 2, Rotate = 3 };
    enum class Loop { Restart = 0, Yoyo = 1, Incremental = 2 };
    enum class EaseType { Linear = 0, InOutSine = 1, InSine = 2, OutSine = 3, OutQuad = 4 };

    AnimationType animationType = AnimationType::Scale;
    engine::Vector3 endValue{1, 1, 1};
    float duration = 1;
    int loops = -1;
    Loop loopType = Loop::Yoyo;
    EaseType easeType = EaseType::InOutSine;
    bool isRelative = false;

    // The running tween (empty before Start and after the component is gone).
    const engine::Tween& RunningTween() const { return _tween; }

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Tween _tween;
};

ZERBIN_ENUM_NAMES(TweenAnimation::AnimationType, {"Move", TweenAnimation::AnimationType::Move},
                  {"LocalMove", TweenAnimation::AnimationType::LocalMove},
                  {"Scale", TweenAnimation::AnimationType::Scale}, {"Rotate", TweenAnimation::AnimationType::Rotate})
ZERBIN_ENUM_NAMES(TweenAnimation::Loop, {"Restart", TweenAnimation::Loop::Restart},
                  {"Yoyo", TweenAnimation::Loop::Yoyo}, {"Incremental", TweenAnimation::Loop::Incremental})
ZERBIN_ENUM_NAMES(TweenAnimation::EaseType, {"Linear", TweenAnimation::EaseType::Linear},
                  {"InOutSine", TweenAnimation::EaseType::InOutSine}, {"InSine", TweenAnimation::EaseType::InSine},
                  {"OutSine", TweenAnimation::EaseType::OutSine}, {"OutQuad", TweenAnimation::EaseType::OutQuad})
