/*
 * Each enabling starts a new routine, which waits as the serialized fields direct and then raises
 * newEvent.
 */
#include "foundation/helpers/RunEventWithDelay.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(RunEventWithDelay)

void RunEventWithDelay::Fields(engine::FieldVisitor& f) {
    f("_endOfFrame", _endOfFrame);
    f("_waitTime", _waitTime);
    f("newEvent", newEvent);
}

void RunEventWithDelay::OnEnable() { StartCoroutine(RaiseLater()); }

engine::Routine RunEventWithDelay::RaiseLater() {
    // _waitTime counts only when _endOfFrame is false.
    if (_endOfFrame) co_await engine::WaitForEndOfFrame();
    else co_await engine::WaitForSeconds(_waitTime);
    newEvent.Invoke();
}
