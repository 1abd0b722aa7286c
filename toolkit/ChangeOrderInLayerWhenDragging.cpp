/*
 * Raises a sprite when a drag starts and leaves the way back to a delayed coroutine when it ends.
 * `Awake` finds the two neighbouring components, `Start` records the sprite's resting values and
 * subscribes, and `OnDestroy` unsubscribes. The coroutine works on its own copies, so it needs
 * nothing from the component once it has begun.
 */
#include "toolkit/ChangeOrderInLayerWhenDragging.h"

#include <climits>
#include <cmath>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "toolkit/Dragger.h"

namespace {

// Unowned on purpose: the restore outlives the drag, the pause and the scene.
engine::Task<> RestoreSortingLater(engine::Ref<engine::SpriteRenderer> renderer, int milliseconds, int order,
                                   int layerId) {
    co_await engine::Delay(milliseconds);
    engine::SpriteRenderer* r = renderer.Get();
    if (!r) co_return;
    r->SetSortingOrder(order);
    r->SetSortingLayerID(layerId);
}

// Converting a float outside the int range is undefined, so the limits are checked first. The
// negated test also catches NaN, which gives 0. INT_MAX as a float rounds up to 2147483648, hence
// `>=`. Fractions are cut: 0.0019 s gives 1.
int WholeMilliseconds(float seconds) {
    float ms = std::trunc(seconds * 1000.0f);
    if (!(ms > static_cast<float>(INT_MIN))) return std::isnan(ms) ? 0 : INT_MIN;
    if (ms >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(ms);
}

}  // namespace

void ChangeOrderInLayerWhenDragging::Awake() {
    _spriteRenderer = GameObject().GetComponent<engine::SpriteRenderer>();
    _dragger = GameObject().GetComponent<Dragger>();
}

void ChangeOrderInLayerWhenDragging::Start() {
    engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    Dragger* dragger = _dragger.Get();
    if (!renderer || !dragger) return;
    // Taken once here and not at the drag start, when a sprite still raised by an earlier drag
    // would give `_maxOrder` as its resting order.
    _defaultOrder = renderer->SortingOrder();
    _defaultLayerId = renderer->SortingLayerID();
    dragger->DragStartedEvent.Add(
        [this] {
            if (engine::SpriteRenderer* r = _spriteRenderer.Get()) {
                r->SetSortingOrder(_maxOrder);
                r->SetSortingLayerName(_maxLayerName);
            }
        },
        this);
    dragger->DragEndedEvent.Add(
        [this] {
            Dragger* d = _dragger.Get();
            if (!d) return;
            RestoreSortingLater(_spriteRenderer, WholeMilliseconds(d->AutoResetDur), _defaultOrder, _defaultLayerId);
        },
        this);
}

void ChangeOrderInLayerWhenDragging::OnDestroy() {
    // The listeners capture `this`, so they have to be removed before the component is gone.
    if (Dragger* d = _dragger.Get()) {
        d->DragStartedEvent.RemoveOwner(this);
        d->DragEndedEvent.RemoveOwner(this);
    }
}

void ChangeOrderInLayerWhenDragging::Fields(engine::FieldVisitor& f) {
    f("_maxOrder", _maxOrder);
    f("_maxLayerName", _maxLayerName);
}

ZERBIN_REGISTER_COMPONENT(ChangeOrderInLayerWhenDragging)
