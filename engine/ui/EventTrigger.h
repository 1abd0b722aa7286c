#pragma once
// Routes user-interface pointer notifications of its object to configured entries:
//   - type: EventTrigger
//     triggers:
//       - eventID: PointerDown
//         callback: [{target: /Canvas/Panel, method: Open}]
// Subclasses override the On... methods to handle a notification themselves; an override that
// does not call the base class keeps that notification from the entries.
#include <vector>

#include "engine/Fields.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    ZERBIN_COMPONENT(EventTrigger)
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        SerializedEvent<PointerEventData&> callback;
        void Fields(FieldVisitor& f);
    };
    std::vector<Entry> triggers;

    void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
    void OnBeginDrag(PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }

    void Fields(FieldVisitor& f) override;

protected:
    // Runs every entry of that type, in order.
    void Execute(EventTriggerType type, PointerEventData& eventData);
};

}  // namespace engine

ZERBIN_ENUM_NAMES(engine::EventTriggerType, {"PointerDown", engine::EventTriggerType::PointerDown},
                  {"PointerUp", engine::EventTriggerType::PointerUp},
                  {"PointerClick", engine::EventTriggerType::PointerClick},
                  {"BeginDrag", engine::EventTriggerType::BeginDrag},
                  {"Drag", engine::EventTriggerType::Drag},
                  {"EndDrag", engine::EventTriggerType::EndDrag})
