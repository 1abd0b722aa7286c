#pragma once
// A first-run welcome screen that scene content may show: the level of play position 1 loads
// behind it and starts when the player is ready.
#include <memory>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Scene.h"

class WelcomeScreen : public engine::Component {
    ZERBIN_COMPONENT(WelcomeScreen)
public:
    void ButtonReady();

    void Start() override;
    void OnDisable() override;
    void Methods(engine::MethodVisitor& m) override;

private:
    std::shared_ptr<engine::AsyncOperation> ao;
};
