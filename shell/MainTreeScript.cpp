/*
 * Uses _falling as the guard for taps: OnPress sets it before it starts the shake, the leaves and
 * the FallLeaves coroutine, and FallLeaves clears it once the leaves are hidden, so two falls
 * cannot overlap.
 */
#include "shell/MainTreeScript.h"

#include "engine/Registry.h"
#include "engine/tween/TransformTweens.h"

ZERBIN_REGISTER_COMPONENT(MainTreeScript)

void MainTreeScript::OnPress() {
    if (_falling) return;
    _falling = true;
    engine::DOShakePosition(Transform(), 0.5f, 0.001f, 10, 90, false, true);
    if (_leafFallingPS) _leafFallingPS->SetActive(true);
    StartCoroutine(FallLeaves());
}

engine::Routine MainTreeScript::FallLeaves() {
    co_await engine::WaitForSeconds(FALL_SECONDS);
    if (_leafFallingPS) _leafFallingPS->SetActive(false);
    _falling = false;
}

void MainTreeScript::Methods(engine::MethodVisitor& m) { m("OnPress", [this] { OnPress(); }); }

void MainTreeScript::Fields(engine::FieldVisitor& f) {
    f("_leafFallingPS", _leafFallingPS);
}
