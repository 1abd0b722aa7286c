#include "engine/ui/EventTrigger.h"

#include "engine/Registry.h"

namespace engine {

void EventTrigger::Entry::Fields(FieldVisitor& f) {
    f("eventID", eventID);
    f("callback", callback);
}

void EventTrigger::Execute(EventTriggerType type, PointerEventData& eventData) {
    // By index, with a copy of each event: a callback may change the list.
    for (std::size_t i = 0; i < triggers.size() && Alive(); ++i) {
        if (triggers[i].eventID != type) continue;
        SerializedEvent<PointerEventData&> callback = triggers[i].callback;
        callback.Invoke(eventData);
    }
}

void EventTrigger::Fields(FieldVisitor& f) { f("triggers", triggers); }

ZERBIN_REGISTER_COMPONENT(EventTrigger)

}  // namespace engine
