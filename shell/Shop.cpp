/*
 * Keeps one live store screen and its open flag in statics: Awake claims the slot or removes the
 * duplicate, and ButtonClose announces the closing.
 */
#include "shell/Shop.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "shell/LevelBase.h"

ZERBIN_REGISTER_COMPONENT(Shop)
ZERBIN_ENGINE_SYSTEM(Shop, Shop::ResetStatics, Shop::ResetStatics)

void Shop::ResetStatics() {
    Instance.Reset();
    IsOpen = false;
    ShopClosedEvent.Clear();
}

void Shop::Awake() {
    if (Instance) {
        engine::Destroy(GameObject());
        return;
    }
    Instance = this;
    IsOpen = true;
}

void Shop::OnEnable() { LevelBase::DisableImage(); }

void Shop::ButtonClose() {
    // Cleared before the event, so listeners already see the store as closed.
    IsOpen = false;
    ShopClosedEvent.Invoke();
    engine::Destroy(GameObject());
}

void Shop::Methods(engine::MethodVisitor& m) { m("ButtonClose", [this] { ButtonClose(); }); }
