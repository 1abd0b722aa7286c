#pragma once
// Connects the localization library to the saved state at start-up: the application language
// is read from and saved to the saved state, and every language change reloads the play order.
// It sits in the first scene, before anything localizes, and lives for the whole run; a second
// one destroys itself.
#include "engine/Component.h"
#include "engine/Ref.h"

class LocalizationInitializer : public engine::Component {
    ZERBIN_COMPONENT(LocalizationInitializer)
public:
    static LocalizationInitializer* Instance() { return s_instance.Get(); }

    void Awake() override;

    static void ResetStatics();

private:
    static inline engine::Ref<LocalizationInitializer> s_instance;
};
