#pragma once
// The main menu's tree: a tap shakes it and lets leaves fall for three seconds; taps while
// the leaves fall are ignored. The tree is a tap target whose press event (content) calls OnPress.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class MainTreeScript : public engine::Component {
    ZERBIN_COMPONENT(MainTreeScript)
public:
    static constexpr float FALL_SECONDS = 3;

    void OnPress();
    bool Falling() const { return _falling; }

    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Routine FallLeaves();

    engine::Ref<engine::GameObject> _leafFallingPS;
    bool _falling = false;
};
