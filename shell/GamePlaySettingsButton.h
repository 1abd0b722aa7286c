#pragma once
// The level display's settings button: shows or hides the in-level settings row (which holds
// the game still while shown) and switches the button between its normal and pressed looks.
// The screen canvas takes this over once it exists.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

class GamePlaySettingsButton : public engine::Component {
    ZERBIN_COMPONENT(GamePlaySettingsButton)
public:
    void ButtonSettingsGamePlay();

    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::GameObject> _gamePlaySettingsButtons;  // the row
    engine::Ref<engine::Image> _gamePlaySettingsButtonImage;
    engine::Ref<engine::GameObject> _gamePlaySettingsButtonChildNormal;
    engine::Ref<engine::GameObject> _gamePlaySettingsButtonChildPressed;
    engine::Color _gamePlaySettingsButtonColorNormal = engine::Color::White();
    engine::Color _gamePlaySettingsButtonColorPressed = engine::Color::White();
};
