#pragma once
// Applies the saved sound and music switches when the main menu starts.
#include "engine/Component.h"

class AudioManager : public engine::Component {
    ZERBIN_COMPONENT(AudioManager)
public:
    void Start() override;
};
