#pragma once
// Start-up component: switches analytics collection on and starts the remote-configuration
// chain. Its object survives scene loads.
#include "engine/Component.h"

class FirebaseEaryInitializer : public engine::Component {
    ZERBIN_COMPONENT(FirebaseEaryInitializer)
public:
    void Awake() override;
    void Start() override;
};
