#pragma once
// The ads demo's message popup: a message, one button that closes it, and a full-screen
// disabler behind it that closes it too. One popup is registered at a time; a second one
// removes its own object.
#include <string>

#include "demos/DemoComponent.h"
#include "demos/ads/DemoUIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

class InformationPopupController : public DemoUIBase {
    ZERBIN_DEMO_COMPONENT("DoredUvuraz.TavioLibs.AdsManager.Demo.Scripts.InformationPopupController")
public:
    static InformationPopupController* Instance() { return s_instance.Get(); }

    void Show(const std::string& message, const std::string& buttonTitle);
    void Hide() { SetIsVisible(false); }
    void OnButtonTapped() { Hide(); }
    void OnDisablerTapped() { Hide(); }

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::TextLabel> _messageText;
    engine::Ref<engine::TextLabel> _buttonText;

    static inline engine::Ref<InformationPopupController> s_instance;
};

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
