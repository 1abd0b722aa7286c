#pragma once
// The "loading..." dots of the ads demo's start-up scene: one dot label at a time is shown,
// the next one every _loadingDotAnimationPeriod seconds of game time, round and round, until
// the controller is destroyed. One controller is registered at a time; a second one removes
// itself.
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

class LoadingTextDotAnimationController : public engine::Component {
    ZERBIN_COMPONENT(LoadingTextDotAnimationController)
public:
    // Starts the dots on the registered controller (nothing when none is registered).
    static void Init();

    void Awake() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Routine DotAnimationCoroutine();

    float _loadingDotAnimationPeriod = 0.4f;
    std::vector<engine::Ref<engine::TextLabel>> _loadingDotTexts;

    static inline engine::Ref<LoadingTextDotAnimationController> s_instance;
};

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
