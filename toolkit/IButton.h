#pragma once
// A press target shared by Toucher and ToucherMultiTouch: whether it is held, and the event
// raised when a press is accepted. The event lives here, so that `onPress` of the implementing
// component and of the interface are one and the same.
#include "engine/Fields.h"

class IButton {
public:
    virtual ~IButton() = default;
    virtual bool IsPressing() const = 0;

    engine::SerializedEvent<> onPress;
};
