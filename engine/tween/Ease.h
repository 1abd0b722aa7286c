#pragma once
// Easing curves: maps the elapsed fraction of a tween (0..1) to the fraction of its change.
// Every curve gives exactly 0 at the start and exactly 1 at the end; Back and Elastic leave
// [0, 1] in between.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Overshoot of the Back curves when none is given.
constexpr float DEFAULT_EASE_OVERSHOOT = 1.70158f;

// The eased fraction at `t`. `overshootOrAmplitude` is the overshoot of Back or the amplitude of
// Elastic; `period` is the period of Elastic (0: 0.3, or 0.45 for InOutElastic).
float EaseValue(Ease ease, float t, float overshootOrAmplitude = DEFAULT_EASE_OVERSHOOT, float period = 0);

}  // namespace engine
