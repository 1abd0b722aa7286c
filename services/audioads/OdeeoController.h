#pragma once
// Audio ads: starts the audio-ad network's SDK, keeps one audio-ad unit ready, places its logo
// on screen (one rectangle on tall phone screens, another, moved to fit, on wider screens), plays
// an ad when the success screen asks for one and announces when an ad starts and stops. Lives
// on a start-up object that survives scene loads; the first controller is the instance and a
// later one removes itself.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdk/AudioAdSdk.h"

class OdeeoController : public engine::Component {
    ZERBIN_COMPONENT(OdeeoController)
public:
    // Build settings: the network's API key (UUID form) and the game's numeric app-store id.
    static constexpr const char* API_KEY_SETTING = "ZERBIN_ODEEO_API_KEY";
    static constexpr const char* STORE_ID_SETTING = "ZERBIN_APP_STORE_ID";
    // Screens taller than this height-to-width ratio use the phone rectangle.
    static constexpr float PHONE_RATIO = 1.75f;
    static constexpr int ACTION_BUTTON_VALUE = 5;

    static inline engine::Ref<OdeeoController> instance;
    // True from an ad's show callback to its close callback.
    static inline bool IsShowingAd = false;
    static inline engine::Event<> AdStartedEvent;
    static inline engine::Event<> AdStoppedEvent;

    // Plays the ready ad when ads are allowed; without one ready, makes a new unit instead.
    void ShowAudioAd();

    // The upward move of the tablet rectangle for a screen of height-to-width ratio `r`.
    static float TabletShift(float r);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTablet;
    engine::Ref<engine::RectTransform> rectPhone;

    const std::shared_ptr<platform::AudioAdUnit>& AudioAdUnit() const { return audioAdUnit; }
    engine::RectTransform* ChosenRect() const { return _rect.Get(); }

private:
    static bool AdsAllowed();
    void OnInitialized();
    void CreateAudioAd();
    void AdOnShow();
    void AdOnClose();

    std::string ApiKey;
    std::string storeID;
    std::shared_ptr<platform::AudioAdUnit> audioAdUnit;
    engine::Ref<engine::RectTransform> _rect;
    float _logoShift = 0;  // screen pixels the chosen rectangle was moved up
    bool _isInstance = false;
};
