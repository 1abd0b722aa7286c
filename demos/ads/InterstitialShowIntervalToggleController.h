#pragma once
// A toggle of the ads demo that picks the minimum seconds between interstitials: turning it on
// raises Selected with its interval.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

class InterstitialShowIntervalToggleController : public engine::Component {
    ZERBIN_COMPONENT(InterstitialShowIntervalToggleController)
public:
    static inline engine::Event<int> Selected;

    int IntervalInSeconds() const { return _intervalInSeconds; }

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override { f("_intervalInSeconds", _intervalInSeconds); }

private:
    void OnToggleValueChanged(bool isOn);

    int _intervalInSeconds = 0;
};

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
