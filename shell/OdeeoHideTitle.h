#pragma once
// Hides a level's title while an audio ad plays, so that the ad's logo does not cover it, and
// shows it again when the ad stops while a level is loaded.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class OdeeoHideTitle : public engine::Component {
    ZERBIN_COMPONENT(OdeeoHideTitle)
public:
    void HideTitle();
    void ShowTitle();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::GameObject> _title;
};
