#pragma once
// Tweens of renderers and user-interface elements: colours and fades of sprites, images and
// text labels, an image's fill amount, the drawn size of a sliced or tiled sprite and a
// rectangle's anchored position. Each has the component as its target and stops silently when
// the component is destroyed.
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;
class Graphic;  // Image and TextLabel
class Image;
class RectTransform;

// Alpha only (the other channels are left as they are at every update).
Tween DOFade(SpriteRenderer& renderer, float endAlpha, float duration);
Tween DOFade(Graphic& graphic, float endAlpha, float duration);
// All four channels.
Tween DOColor(SpriteRenderer& renderer, Color endValue, float duration);
Tween DOColor(Graphic& graphic, Color endValue, float duration);

Tween DOFillAmount(Image& image, float endValue, float duration);

// The renderer's size property (the drawn size of a sliced or tiled sprite).
Tween DOSize(SpriteRenderer& renderer, Vector2 endValue, float duration);

Tween DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration);
Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration);
Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration);

}  // namespace engine
