#pragma once
// The ads demo's start-up: starts the loading dots, initialises the ad facade with the demo's
// gates (banners and interstitials show only while ad removal is not bought; the interval and
// the mute state come from the demo's stand-ins), then loads the scene "Demo".
#include "engine/Component.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

class DemoGameManager : public engine::Component {
    ZERBIN_COMPONENT(DemoGameManager)
public:
    static constexpr const char* DEMO_SCENE = "Demo";

    void Start() override;
};

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
