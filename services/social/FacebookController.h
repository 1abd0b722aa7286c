#pragma once
// Starts the social SDK and tells it that the app was activated. One controller per run; its
// object survives scene loads.
#include "engine/Event.h"
#include "foundation/blocks/SingletonBehaviour.h"

class FacebookController : public SingletonBehaviour<FacebookController> {
    ZERBIN_COMPONENT(FacebookController)
public:
    void Awake() override;
    void Start() override;
    void InitializeFacebookSdk();

private:
    // Completion of the SDK's start-up: only a start-up that left the SDK initialized counts.
    static void InitCallback();
    static void OnHideGame(bool isGameShown);

    // Raised once the SDK is initialized and told of the activation.
    static inline engine::Event<> onFacebookInitialized;
    friend class FacebookControllerTest;
};
