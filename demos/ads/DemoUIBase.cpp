/*
 * Shows or hides a demo screen through its canvas's object; with no canvas it reads as hidden and
 * setting does nothing.
 */
#include "demos/ads/DemoUIBase.h"

#include "engine/GameObject.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

bool DemoUIBase::IsVisible() const { return _canvas && _canvas->GameObject().ActiveSelf(); }

void DemoUIBase::SetIsVisible(bool value) {
    if (_canvas) _canvas->GameObject().SetActive(value);
}

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
