#pragma once
// The store's buy and restore buttons. Only what the purchase manager and the grant listener
// use is here so far: the event that restore buttons raise.
#include "engine/Event.h"

class IAPButtonHandler {
public:
    // Raised by restore buttons when tapped.
    static inline engine::Event<> RestorePurchaseButtonTapped;

    static constexpr const char* UNINITIALIZED_PRICE_STRING = "---";
};
