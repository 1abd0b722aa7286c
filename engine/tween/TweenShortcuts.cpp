/*
 * Turns a component and an end value into a running value tween. Each public function picks a
 * getter and setter pair, directly or through the Fade, Tint and Anchor helpers, and Make hands
 * them to StartTween, which registers the tween and returns its handle. Nothing is read from the
 * component at creation; the getter runs when the tween starts moving, the setter at each rendered
 * step.
 */
#include "engine/tween/TweenShortcuts.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class T, class C, class Get, class Set>
Tween Make(C& component, T end, float duration, Get get, Set set) {
    // The lambdas hold a bare pointer, which does not keep the component alive. The token passed
    // beside it lets the tween phase kill the tween before touching a destroyed component.
    C* p = &component;
    return StartTween<ValueTweenCore<T>>(duration, p, component.Token(), [p, get] { return get(*p); },
                                         [p, set](T v) { set(*p, v); }, end);
}

template <class C>
Tween Fade(C& c, float endAlpha, float duration) {
    return Make<float>(c, endAlpha, duration, [](C& x) { return x.Color().a; },
                       [](C& x, float a) {
                           // Read afresh at each step, so a colour change made meanwhile keeps its
                           // red, green and blue.
                           Color col = x.Color();
                           col.a = a;
                           x.SetColor(col);
                       });
}

template <class C>
Tween Tint(C& c, Color end, float duration) {
    return Make<Color>(c, end, duration, [](C& x) { return x.Color(); }, [](C& x, Color v) { x.SetColor(v); });
}

Tween Anchor(RectTransform& r, int axis, float end, float duration) {
    return Make<float>(
        r, end, duration, [axis](RectTransform& x) { return axis == 0 ? x.AnchoredPosition().x : x.AnchoredPosition().y; },
        [axis](RectTransform& x, float v) {
            // Only one axis is replaced, so an X and a Y tween can run together on one rectangle.
            Vector2 p = x.AnchoredPosition();
            (axis == 0 ? p.x : p.y) = v;
            x.SetAnchoredPosition(p);
        });
}

}  // namespace

Tween DOFade(SpriteRenderer& renderer, float endAlpha, float duration) { return Fade(renderer, endAlpha, duration); }
Tween DOFade(Graphic& graphic, float endAlpha, float duration) { return Fade(graphic, endAlpha, duration); }
Tween DOColor(SpriteRenderer& renderer, Color endValue, float duration) { return Tint(renderer, endValue, duration); }
Tween DOColor(Graphic& graphic, Color endValue, float duration) { return Tint(graphic, endValue, duration); }

Tween DOFillAmount(Image& image, float endValue, float duration) {
    return Make<float>(image, endValue, duration, [](Image& x) { return x.FillAmount(); },
                       [](Image& x, float v) { x.SetFillAmount(v); });
}

Tween DOSize(SpriteRenderer& renderer, Vector2 endValue, float duration) {
    return Make<Vector2>(renderer, endValue, duration, [](SpriteRenderer& x) { return x.Size(); },
                         [](SpriteRenderer& x, Vector2 v) { x.SetSize(v); });
}

// Writes both axes at each step, so it competes with a running X or Y tween of the same rectangle.
Tween DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration) {
    return Make<Vector2>(rect, endValue, duration, [](RectTransform& x) { return x.AnchoredPosition(); },
                         [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); });
}
Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration) { return Anchor(rect, 0, endValue, duration); }
Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration) { return Anchor(rect, 1, endValue, duration); }

}  // namespace engine
