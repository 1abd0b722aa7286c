#pragma once
// The main menu's tab bar: home, level picker and wardrobe, each tab with a normal and a
// selected look. Opening a tab closes the screens of the others through their game events;
// the wardrobe hides the bar while it is open.
#include <memory>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "foundation/blocks/GameEvent.h"

class BottomPanel : public engine::Component {
    ZERBIN_COMPONENT(BottomPanel)
public:
    void ButtonHome();
    void ButtonLevels();
    void ButtonCustomization();
    // Draws the bar and the home controls below the rest, or above it again.
    void HideBottomPanel();
    void ShowBottomPanel();

    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    std::shared_ptr<GameEvent> _closeLevels;
    std::shared_ptr<GameEvent> _closeCustomization;
    engine::Ref<engine::GameObject> _homeUIObjects;
    engine::Ref<engine::GameObject> _customizationUI;
    engine::Ref<engine::GameObject> _homeObjects;
    engine::Ref<engine::GameObject> _customizationObjects;
    engine::Ref<engine::GameObject> _home;
    engine::Ref<engine::GameObject> _homeActive;
    engine::Ref<engine::GameObject> _levels;
    engine::Ref<engine::GameObject> _levelsActive;
    engine::Ref<engine::GameObject> _customization;
    engine::Ref<engine::GameObject> _customizationActive;
};
