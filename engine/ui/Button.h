#pragma once
// A push button: a click (pointer down and up over it, or engine::Click) invokes onClick while
// the button is interactable. Content binds methods by name; code adds listeners:
//   button->onClick.Add([this] { ButtonNextLevel(); });
#include "engine/Fields.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ZERBIN_COMPONENT(Button)
public:
    SerializedEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void Fields(FieldVisitor& f) override;
};

}  // namespace engine
