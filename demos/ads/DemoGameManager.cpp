#include "demos/ads/DemoGameManager.h"

#include "demos/ads/DummyData.h"
#include "demos/ads/LoadingTextDotAnimationController.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "services/ads/AdManager.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

ZERBIN_REGISTER_COMPONENT(DemoGameManager)

namespace {

using Core::AdManager;

// Not owned by the manager: the chain goes on after the start-up scene it lives in is replaced.
// The engine shows no splash screen of its own, so there is none to wait for.
engine::Task<> StartDemo() {
    LoadingTextDotAnimationController::Init();
    const auto adsAllowed = [] { return !DummyDataContainer::IsAdRemovePurchased; };
    AdManager::Init(AdManager::BannerPosition::BottomCenter, {}, adsAllowed, {}, adsAllowed,
                    [] { return DummyDataContainer::InterstitialShowInterval; },
                    [](bool muted) { DummyAudioManager::SetIsMuted(muted); });
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(DemoGameManager::DEMO_SCENE);
    while (load && !load->isDone && !load->cancelled) co_await engine::Yield();
    if (load && load->isDone) engine::Log::Info("Demo scene is loaded!");
}

}  // namespace

void DemoGameManager::Start() { StartDemo(); }

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
