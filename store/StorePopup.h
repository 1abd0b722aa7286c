#pragma once
// The pattern the store's popups share: the first live copy registers as `s_instance` and
// sets IsActive; a copy made while a live one is registered removes its own component; the
// static Close clears IsActive and destroys the registered popup's object.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"

template <class Derived>
class StorePopup : public engine::Component {
public:
    static bool IsActive() { return s_isActive; }
    static void Close() {
        s_isActive = false;
        if (s_instance) engine::Destroy(s_instance->GameObject());
    }
    static Derived* Instance() { return s_instance.Get(); }
    static void ResetStatics() {
        s_instance.Reset();
        s_isActive = false;
    }

protected:
    // False when another popup of the class is live: this component is then destroyed.
    bool Register() {
        if (s_instance && s_instance.Get() != this) {
            engine::Destroy(static_cast<engine::Component*>(this));
            return false;
        }
        s_instance = static_cast<Derived*>(this);
        s_isActive = true;
        return true;
    }
    static void PutOnLayer(const engine::Ref<engine::Canvas>& canvas, const char* layer) {
        if (canvas) canvas->SetSortingLayerName(layer);
    }

    static inline engine::Ref<Derived> s_instance;
    static inline bool s_isActive = false;
};
