#pragma once
// The main menu's canvas: the start button, which continues at the highest unlocked play
// position (at most the level count), relabelled when the language changes. While the menu is
// shown the banner is hidden and the menu music plays; leaving brings both back.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class UIMain : public engine::Component {
    ZERBIN_COMPONENT(UIMain)
public:
    void SetLevelButtonText();
    void ButtonStart();
    int LevelButtonNo() const { return _levelButtonNo; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::TextLabel> _levelButtonText;
    engine::Ref<engine::GameObject> _testStartButton;
    int _levelButtonNo = 1;
};
