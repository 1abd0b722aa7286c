/*
 * Splits start-up in two: Awake makes the object persistent and enables analytics, then Start
 * launches the remote-configuration chain without waiting for its result.
 */
#include "services/remoteconfig/FirebaseEaryInitializer.h"

#include "engine/Registry.h"
#include "engine/Scene.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"

ZERBIN_REGISTER_COMPONENT(FirebaseEaryInitializer)

void FirebaseEaryInitializer::Awake() {
    engine::DontDestroyOnLoad(&GameObject());
    platform::AnalyticsRecorder::SetAnalyticsCollectionEnabled(true);
}

void FirebaseEaryInitializer::Start() { FirebaseRemoteConfigController::Init(); }
