#pragma once
// Starts the attribution SDK once per run, with the attribution app token (a build setting).
// A second controller removes itself (the component, not its object).
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class AdjustController : public engine::Component {
    ZERBIN_COMPONENT(AdjustController)
public:
    // The live controller.
    static inline engine::Ref<AdjustController> instance;

    // Name of the build setting that holds the attribution app token.
    static constexpr const char* APP_TOKEN_SETTING = "ZERBIN_ATTRIBUTION_APP_TOKEN";

    void Awake() override;
    void Start() override;
    void InitAdjust(const std::string& adjustAppToken);
};
