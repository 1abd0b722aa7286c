/*
 * Start either launches the SDK and leaves the rest to InitCallback, or, if the SDK is already up,
 * activates the app and raises the event at once.
 */
#include "services/social/FacebookController.h"

#include "engine/Registry.h"
#include "engine/Scene.h"
#include "platform/sdk/AnalyticsRecorder.h"

using platform::AnalyticsRecorder;

ZERBIN_REGISTER_COMPONENT(FacebookController)

void FacebookController::Awake() {
    SingletonBehaviour<FacebookController>::Awake();
    // The base Awake must run first, as it precedes the Instance() test; only the object that is
    // the instance is made persistent.
    if (Instance() == this) engine::DontDestroyOnLoad(&GameObject());
}

void FacebookController::Start() { InitializeFacebookSdk(); }

void FacebookController::InitializeFacebookSdk() {
    if (!AnalyticsRecorder::IsSocialInitialized()) {
        AnalyticsRecorder::InitializeSocial(InitCallback, OnHideGame);
        return;
    }
    AnalyticsRecorder::ActivateApp();
    onFacebookInitialized.Invoke();
}

// Static, so it and the event it raises need no live controller. A failed start-up ends here
// silently.
void FacebookController::InitCallback() {
    if (!AnalyticsRecorder::IsSocialInitialized()) return;
    AnalyticsRecorder::ActivateApp();
    onFacebookInitialized.Invoke();
}

void FacebookController::OnHideGame(bool /*isGameShown*/) {}
