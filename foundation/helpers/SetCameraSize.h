#pragma once
// Fits the camera of its object to tall screens: on a screen taller than 1.8 : 1 the
// orthographic size becomes aspect × 2.8125, so the visible width stays 5.625 world units.
// Asks for 60 frames per second each time it is enabled.
#include "engine/Component.h"

class SetCameraSize : public engine::Component {
    ZERBIN_COMPONENT(SetCameraSize)
public:
    void Awake() override;
    void OnEnable() override;
};
