#pragma once
// The frame of the store screen that the screen canvas opens: it registers as the live store,
// marks the store open while it exists and tells the canvas when it closes. The packs and
// purchases sit on the screen's template.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

class Shop : public engine::Component {
    ZERBIN_COMPONENT(Shop)
public:
    // The store screen registered at its creation (a second copy removes itself).
    static inline engine::Ref<Shop> Instance;
    static inline bool IsOpen = false;
    // Raised by ButtonClose before the screen is destroyed.
    static inline engine::Event<> ShopClosedEvent;

    void ButtonClose();

    void Awake() override;
    void OnEnable() override;
    void Methods(engine::MethodVisitor& m) override;

    static void ResetStatics();
};
