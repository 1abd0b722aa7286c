/*
 * Closes the level picker or the wardrobe through its static instance. The open flag and the
 * instance are both tested, since Close is called on the instance itself.
 */
#include "shell/MainMenuScreens.h"

#include "engine/Registry.h"
#include "shell/Levels.h"
#include "shell/UICustomization.h"

ZERBIN_REGISTER_COMPONENT(MainMenuScreens)

void MainMenuScreens::CloseLevels() {
    if (Levels::IsOpen && Levels::Instance) Levels::Instance->Close();
}

void MainMenuScreens::CloseCustomization() {
    if (UICustomization::IsOpen && UICustomization::Instance) UICustomization::Instance->Close();
}

void MainMenuScreens::Methods(engine::MethodVisitor& m) {
    m("CloseLevels", [] { CloseLevels(); });
    m("CloseCustomization", [] { CloseCustomization(); });
}
