#pragma once
// The root of the wardrobe screen: its open flag (read by the back key) and the way back.
#include <memory>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "foundation/blocks/GameEvent.h"

class UICustomization : public engine::Component {
    ZERBIN_COMPONENT(UICustomization)
public:
    static inline engine::Ref<UICustomization> Instance;
    static inline bool IsOpen = false;

    // Raises the back event (the scene's listeners bring the home screen back), then closes.
    void ButtonBack();
    // Clears the open flag and hides the screen.
    void Close();
    // Shows the screen (the open flag follows).
    void Open();

    void Awake() override;
    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    static void ResetStatics();

private:
    std::shared_ptr<GameEvent> _customizationBackPressed;
};
