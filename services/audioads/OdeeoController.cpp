/*
 * Shows audio ads with a logo placed over a rectangle of the game's screen. Start picks the phone
 * or tablet rectangle and starts the SDK, whose finished event creates the first ad unit if ads
 * are allowed. ShowAudioAd plays that unit when it is available and otherwise makes a new one, and
 * closing an ad prepares the next. The static flag and events tell the rest of the game when an ad
 * is playing.
 */
#include "services/audioads/OdeeoController.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "platform/ServiceSettings.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(OdeeoController)

namespace {
void ResetStatics() {
    OdeeoController::instance.Reset();
    OdeeoController::IsShowingAd = false;
    OdeeoController::AdStartedEvent.Clear();
    OdeeoController::AdStoppedEvent.Clear();
}
}  // namespace

// The instance, flag and listeners are static and outlive any one controller, so the same reset is
// given for both hooks.
ZERBIN_ENGINE_SYSTEM(OdeeoController, ResetStatics, ResetStatics)

float OdeeoController::TabletShift(float r) { return (1.667f - r) * 60.0f / 0.067f; }

// Both conditions must hold: the player has not removed ads, and remote config has the format
// switched on.
bool OdeeoController::AdsAllowed() {
    return !PlayerPrefsManager::IsAdsRemoved() && FirebaseRemoteConfigController::GetOdeeoShow();
}

void OdeeoController::Awake() {
    if (!instance) {
        instance = this;
        _isInstance = true;
    }
    engine::DontDestroyOnLoad(&GameObject());
    if (!_isInstance) engine::Destroy(this);
}

void OdeeoController::Start() {
    if (!_isInstance) return;
    const float r = static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width);
    // Height over width: 1920 by 1080 gives about 1.78, and a squarer 4:3 tablet held upright
    // about 1.33.
    if (r > PHONE_RATIO) {
        _rect = rectPhone;
    } else {
        _rect = rectTablet;
        // The squarer the screen, the larger the shift: a ratio of 1.6 gives 0.067 * 60 / 0.067 =
        // 60, and one of 1.667 gives 0.
        _logoShift = TabletShift(r);
        if (engine::RectTransform* rect = _rect.Get()) {
            engine::Transform& t = rect->GameObject().Transform();
            engine::Vector3 p = t.Position();
            p.y += _logoShift;
            t.SetPosition(p);
        }
    }
    ApiKey = platform::ServiceSettings::Get(API_KEY_SETTING);
    storeID = platform::ServiceSettings::Get(STORE_ID_SETTING);
    // The handler goes through a Ref and checks it, so an event that comes after the controller is
    // gone does nothing.
    engine::Ref<OdeeoController> self(this);
    platform::AudioAdSdk::OnInitializationFinished.Add([self] {
        if (OdeeoController* c = self.Get()) c->OnInitialized();
    }, this);
    platform::AudioAdSdk::Initialize(ApiKey, storeID);
    platform::AudioAdSdk::SetLogLevel(platform::AudioAdLogLevel::Debug);
}

// Only the instance passes the pause on, so a duplicate does not report it a second time.
void OdeeoController::OnApplicationPause(bool paused) {
    if (_isInstance) platform::AudioAdSdk::OnApplicationPause(paused);
}

void OdeeoController::OnDestroy() { platform::AudioAdSdk::OnInitializationFinished.RemoveOwner(this); }

void OdeeoController::OnInitialized() {
    if (AdsAllowed()) CreateAudioAd();
}

void OdeeoController::CreateAudioAd() {
    audioAdUnit = platform::AudioAdUnit::Create(platform::AudioAdType::AudioLogoAd);
    platform::AudioAdRect rect;
    if (engine::RectTransform* r = _rect.Get()) {
        engine::Rect screen = r->ScreenRect();
        // Without a rectangle assigned, the default AudioAdRect is used as it is.
        rect = {screen.x, screen.y + _logoShift, screen.width, screen.height};
    }
    const std::string canvasName = canvas ? canvas->GameObject().Name() : std::string();
    audioAdUnit->LinkLogoToRect(platform::AudioAdPosition::BottomCenter, rect, canvasName,
                                platform::AudioAdSizingMethod::Flexible);
    audioAdUnit->SetAudioAdActionButton(platform::AudioAdActionButton::Mute, ACTION_BUTTON_VALUE);
    engine::Ref<OdeeoController> self(this);
    audioAdUnit->OnAvailabilityChanged.Add([](bool available) {
        engine::Log::Info(std::string("Audio ad availability changed: ") + (available ? "available" : "not available"));
    });
    audioAdUnit->OnShow.Add([self] {
        if (OdeeoController* c = self.Get()) c->AdOnShow();
    });
    audioAdUnit->OnClose.Add([self] {
        if (OdeeoController* c = self.Get()) c->AdOnClose();
    });
    audioAdUnit->OnClick.Add([] {});
}

void OdeeoController::AdOnShow() {
    IsShowingAd = true;
    AdStartedEvent.Invoke();
}

void OdeeoController::AdOnClose() {
    IsShowingAd = false;
    AdStoppedEvent.Invoke();
    CreateAudioAd();
}

// A request that finds no available ad shows nothing. It only creates a unit that a later request
// may find ready.
void OdeeoController::ShowAudioAd() {
    if (!AdsAllowed()) return;
    if (audioAdUnit && audioAdUnit->IsAdAvailable()) audioAdUnit->ShowAd();
    else CreateAudioAd();
}

void OdeeoController::Fields(engine::FieldVisitor& f) {
    f("canvas", canvas);
    f("rectTablet", rectTablet);
    f("rectPhone", rectPhone);
}
