#pragma once
// The popup that skips the level for 25 coins: straight to the success screen, with the play
// position marked skipped until the level is solved. A scene object of the level display,
// hidden until the skip button shows it.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"

class SkipPopup : public engine::Component {
    ZERBIN_COMPONENT(SkipPopup)
public:
    // The price of a skip in coins.
    static constexpr int SKIP_COST = 25;

    // Raised when the coins do not cover a skip (the store opens).
    static inline engine::Event<> NotEnoughCoinEvent;

    void SkipButton();
    // Hides the popup.
    void CloseButton();

    void Methods(engine::MethodVisitor& m) override;
};
