/*
 * Keeps one controller alive across scene loads and starts attribution from it. Awake settles
 * which controller stays, then Start reads the app token and passes it to InitAdjust, which fills
 * the configuration before handing it over.
 */
#include "services/attribution/AdjustController.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/ServiceSettings.h"

ZERBIN_REGISTER_COMPONENT(AdjustController)
ZERBIN_ENGINE_SYSTEM(AdjustController, [] { AdjustController::instance.Reset(); }, {})

void AdjustController::Awake() {
    // The first controller to wake claims the instance. A later one returns before it can replace
    // the claim or keep its own object across scenes.
    if (instance && instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&GameObject());
}

void AdjustController::Start() { InitAdjust(platform::ServiceSettings::Get(APP_TOKEN_SETTING)); }

void AdjustController::InitAdjust(const std::string& adjustAppToken) {
    platform::AttributionConfig config;
    config.appToken = adjustAppToken;
    config.environment = platform::AttributionConfig::Environment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = platform::AttributionConfig::LogLevel::Info;
    config.sendInBackground = true;
    config.preinstallTracking = true;
    platform::AnalyticsRecorder::StartAttribution(config);
}
