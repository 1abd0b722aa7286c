/*
 * Runs an endless coroutine that lights one dot label at a time. Awake registers the controller
 * but starts nothing; the animation begins with Init, which therefore has to be called after that
 * Awake.
 */
#include "demos/ads/LoadingTextDotAnimationController.h"

#include "engine/Registry.h"
#include "engine/Scene.h"
#include "foundation/routines/CoroutineManagerExtensions.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

ZERBIN_REGISTER_COMPONENT(LoadingTextDotAnimationController)

void LoadingTextDotAnimationController::Init() {
    LoadingTextDotAnimationController* self = s_instance.Get();
    if (!self) return;
    // Meant for one call per controller, as each call starts a further coroutine with its own
    // counter.
    Utilities::CoroutineManagerExtensions::StartCoroutine(self->DotAnimationCoroutine(), self);
}

void LoadingTextDotAnimationController::Awake() {
    if (s_instance && s_instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    s_instance = this;
}

// Without dot labels there is nothing to show, so each step only waits.
engine::Routine LoadingTextDotAnimationController::DotAnimationCoroutine() {
    std::size_t counter = 0;
    while (true) {
        const std::size_t count = _loadingDotTexts.size();
        if (count > 0) {
            // With three labels the counter runs 0, 1, 2, 0 and the label at that index is
            // enabled. An empty reference is skipped but still takes its turn.
            for (std::size_t i = 0; i < count; ++i)
                if (engine::TextLabel* dot = _loadingDotTexts[i].Get()) dot->SetEnabled(i == counter);
            counter = (counter + 1) % count;
        }
        co_await engine::WaitForSeconds(_loadingDotAnimationPeriod);
    }
}

void LoadingTextDotAnimationController::Fields(engine::FieldVisitor& f) {
    f("_loadingDotAnimationPeriod", _loadingDotAnimationPeriod);
    f("_loadingDotTexts", _loadingDotTexts);
}

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
