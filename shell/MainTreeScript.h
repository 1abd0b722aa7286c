#pragma once
// The main menu's tree: a tap shakes it and lets leaves fall for three seconds; taps while
// the leaves fall are ignored.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "toolkit/Toucher.h"

class MainTreeScript : public engine::Component {
    ZERBIN_COMPONENT(MainTreeScript)
public:
    static constexpr float FALL_SECONDS = 3;

    void OnPress();
    bool Falling() const { return _falling; }

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Routine FallLeaves();

    engine::Ref<engine::GameObject> _leafFallingPS;
    engine::Ref<Toucher> _t;
    bool _falling = false;
};
