#pragma once
// Base of the widgets the player operates (buttons, toggles, sliders): an interactable switch
// that combines with the canvas groups above it, and the graphic that shows the widget.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image;

class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Interactable, active and enabled, and every governing canvas group allows interaction.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const;  // the set target graphic, else the graphic on this object
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    // The widget's image: the target graphic when it is an image, else this object's image.
    engine::Image* Image() const;

protected:
    void SelectableFields(FieldVisitor& f);

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
};

}  // namespace engine
