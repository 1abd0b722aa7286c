/*
 * Builds tweens from caller-supplied functions instead of a component. They start with no target
 * and no life token, so KillTweensOf cannot find them and nothing stops them when a captured
 * object dies, until SetTarget supplies both.
 */
#include "engine/tween/ValueTween.h"

namespace engine {

Tween DOFloat(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return StartTween<ValueTweenCore<float>>(duration, nullptr, nullptr, std::move(getter), std::move(setter),
                                             endValue);
}

Tween DOVector2(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                float duration) {
    return StartTween<ValueTweenCore<Vector2>>(duration, nullptr, nullptr, std::move(getter), std::move(setter),
                                               endValue);
}

Tween DOVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                float duration) {
    return StartTween<ValueTweenCore<Vector3>>(duration, nullptr, nullptr, std::move(getter), std::move(setter),
                                               endValue);
}

Tween DOColor(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return StartTween<ValueTweenCore<Color>>(duration, nullptr, nullptr, std::move(getter), std::move(setter),
                                             endValue);
}

Tween DOVirtualFloat(float from, float to, float duration, std::function<void(float)> onValue) {
    // An empty onValue is skipped, so the tween can still run for its timing and callbacks alone.
    auto setter = [onValue = std::move(onValue)](float v) {
        if (onValue) onValue(v);
    };
    // The constant getter makes `from` the start value. From 10 to 20 with a linear ease, halfway
    // gives 10 + 10 * 0.5 = 15.
    return StartTween<ValueTweenCore<float>>(duration, nullptr, nullptr, [from] { return from; }, std::move(setter),
                                             to);
}

}  // namespace engine
