#pragma once
// The main menu's answers to its tab bar's close events: the level picker and the wardrobe
// close when another tab opens (nothing happens when they are not open).
#include "engine/Component.h"
#include "engine/Fields.h"

class MainMenuScreens : public engine::Component {
    ZERBIN_COMPONENT(MainMenuScreens)
public:
    static void CloseLevels();
    static void CloseCustomization();

    void Methods(engine::MethodVisitor& m) override;
};
