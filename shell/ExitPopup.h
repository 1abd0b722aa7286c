#pragma once
// The main menu's exit popup, opened and closed by the back key. "Yes" sends the game to the
// background (it does not quit); "No" closes the popup. The first popup of a scene registers
// itself; a second one removes its own component.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class ExitPopup : public engine::Component {
    ZERBIN_COMPONENT(ExitPopup)
public:
    static bool IsActive() { return s_isActive; }
    static void Open();
    static void Close();

    void ExitPopupNo() { Close(); }
    void ExitPopupYes();

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    static void ResetStatics();

private:
    engine::Ref<engine::GameObject> _bg;

    static inline bool s_isActive = false;
    static inline engine::Ref<ExitPopup> s_instance;
};
