/*
 * Plays the burst of icons when coins or gems are added. The balance events reach Animate through
 * AnimateCoin or AnimateGem, which differ only in prefab, counter icon and completion event.
 * Animate fixes the target and starts the coroutine Fly, which calls Launch for each icon and
 * raises the completion event afterwards. Each launched icon runs its own tween, whose steps go
 * through PlaceAt to turn a world point into a canvas position.
 */
#include "shell/CoinAnimator.h"

#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/audio/SoundManager.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(CoinAnimator)
ZERBIN_ENGINE_SYSTEM(CoinAnimator, CoinAnimator::ResetStatics, CoinAnimator::ResetStatics)

void CoinAnimator::ResetStatics() {
    // The events are static and outlive a scene's components, so handlers left on them would carry
    // over.
    CoinAnimationCompleted.Clear();
    GemAnimationCompleted.Clear();
}

void CoinAnimator::OnEnable() {
    // The lambda holds a bare this; passing this as owner as well lets OnDisable take the handler
    // off again before the pointer can go stale.
    PlayerPrefsManager::CoinAddedEvent.Add([this] { AnimateCoin(); }, this);
    PlayerPrefsManager::GemAddedEvent.Add([this] { AnimateGem(); }, this);
}

void CoinAnimator::OnDisable() {
    PlayerPrefsManager::CoinAddedEvent.RemoveOwner(this);
    PlayerPrefsManager::GemAddedEvent.RemoveOwner(this);
}

void CoinAnimator::AnimateCoin() { Animate(coinPrefab, bulb, CoinAnimationCompleted); }

void CoinAnimator::AnimateGem() { Animate(gemPrefab, diamond, GemAnimationCompleted); }

void CoinAnimator::Animate(const engine::Ref<engine::GameObject>& prefab, const engine::Ref<engine::Transform>& icon,
                           const engine::Event<>& completed) {
    // A counter whose screen is hidden or on its way out has nothing to fly to.
    if (!GameObject().ActiveInHierarchy()) return;
    // Worked out once per burst: a counter that moves during the flight is not followed.
    const engine::Vector3 target = icon ? WorldPointOf(*icon) : engine::Vector3{};
    // The handlers as they are now: one attached later is not told about this flight.
    StartCoroutine(Fly({0, 0, 0}, target, prefab, icon, completed));
}

engine::Vector3 CoinAnimator::WorldPointOf(const engine::Transform& t) {
    if (auto* rt = t.GameObject().GetComponent<engine::RectTransform>()) {
        const engine::Vector2 c = rt->ScreenRect().Center();
        engine::Vector3 w = engine::Camera::Main()->ScreenToWorldPoint({c.x, c.y, 0});
        return {w.x, w.y, 0};
    }
    const engine::Vector3 p = t.Position();
    return {p.x, p.y, 0};
}

void CoinAnimator::PlaceAt(engine::GameObject& icon, engine::Vector3 world) {
    // An object without a RectTransform keeps this world position; for the others the anchored
    // position set at the end decides.
    icon.Transform().SetPosition(world);
    auto* rt = icon.GetComponent<engine::RectTransform>();
    engine::Transform* parent = icon.Transform().Parent();
    auto* parentRt = parent ? parent->GameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    // With no RectTransform as parent these defaults stand, and the anchored position is simply
    // the screen pixel.
    engine::Vector2 origin{0, 0};
    float unit = 1;  // screen pixels per canvas unit of the parent
    if (parentRt) {
        const engine::Rect screen = parentRt->ScreenRect();
        const engine::Rect own = parentRt->Rect();
        origin = screen.Min();
        // A parent with no width yet keeps a unit of 1, which avoids a division by zero below.
        if (own.width > 0 && screen.width > 0) unit = screen.width / own.width;
    }
    // With the parent's left edge at pixel 100, 1080 pixels wide for 540 canvas units, the unit is
    // 2 and screen x 500 becomes (500 - 100) / 2 = 200.
    rt->SetAnchoredPosition({(s.x - origin.x) / unit, (s.y - origin.y) / unit});
}

void CoinAnimator::Launch(engine::GameObject& prefab, engine::Vector3 start, engine::Vector3 target,
                          engine::Vector2 shop) {
    // The middle point of the curve lies between an eighth and a third of the way to the target:
    // for a start at 0 and a target at 4, between 0.5 and 1.33. Both axes are drawn separately, so
    // the nine paths spread out.
    const float ry = engine::Random::Range((target.y - start.y) * 0.125f, (target.y - start.y) / 3);
    const float rx = engine::Random::Range((target.x - start.x) * 0.125f, (target.x - start.x) / 3);
    const float x = engine::Random::Range(-1.1f, 1.1f);
    const float y = engine::Random::Range(-1.1f, 1.1f);
    const engine::Vector3 at{x, y, 0};
    engine::GameObject* copy = engine::Instantiate(prefab, at, Transform().Parent());
    copy->SetActive(true);
    // Places the copy at once, so that it does not wait for the first tween step to reach its
    // starting point.
    PlaceAt(*copy, at);

    // The callbacks below run in later frames and hold a Ref, which they test, since the icon may
    // have been destroyed by then.
    engine::Ref<engine::GameObject> icon = copy;
    // The tween reads and writes this shared point rather than the icon's transform, which PlaceAt
    // sets in canvas terms; reading that back would mix the two coordinate systems.
    auto point = std::make_shared<engine::Vector3>(at);
    std::vector<engine::Vector3> path{at, {start.x + rx, start.y + ry, 0}, {shop.x, shop.y, 0}};
    engine::DOPath([point] { return *point; },
                   [point, icon](engine::Vector3 v) {
                       *point = v;
                       if (icon) PlaceAt(*icon, v);
                   },
                   path, FLIGHT_SECONDS, engine::PathType::CatmullRom, 10)
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(true)
        .SetTarget(copy->Transform())
        .OnComplete([self = engine::Ref<CoinAnimator>(this), icon] {
            if (!self) return;  // the icon goes with the canvas
            ExtensionMethods::WaitAndDo(self.Get(), 0.1f, [icon] {
                if (!icon) return;
                icon->SetActive(false);
                engine::Destroy(icon.Get());
            });
        });
}

// Arguments are taken by value because the coroutine runs on after Animate has returned.
engine::Routine CoinAnimator::Fly(engine::Vector3 start, engine::Vector3 target, engine::Ref<engine::GameObject> prefab,
                                  engine::Ref<engine::Transform> icon, engine::Event<> completed) {
    const engine::Vector2 shop{target.x, target.y};
    for (int i = 0; i < ICON_COUNT; ++i) {
        if (prefab) Launch(*prefab, start, target, shop);
        // Stays outside the prefab test, so a missing prefab leaves the timing, the sounds and the
        // completion event as they are.
        co_await engine::NextFrame();
    }
    engine::SoundManager::PlaySoundAndForget("CoinAnimator1");
    // Longer than the 0.75 s flight, so the counter changes only after the last icon has arrived.
    co_await engine::WaitForSecondsRealtime(SETTLE_SECONDS);
    engine::SoundManager::PlaySoundAndForget("CoinAnimator2");
    completed.Invoke();
    if (icon) {
        engine::DOPunchScale(*icon, {0.1f, 0.1f, 1}, 1, 10, 1).OnComplete([icon] {
            // Sets the scale back to exactly 1, so that punches from bursts that overlap cannot
            // leave the counter icon a little larger or smaller.
            if (icon) icon->SetLocalScale({1, 1, 1});
        });
    }
}

void CoinAnimator::Fields(engine::FieldVisitor& f) {
    f("coinPrefab", coinPrefab);
    f("gemPrefab", gemPrefab);
    f("bulb", bulb);
    f("diamond", diamond);
}
