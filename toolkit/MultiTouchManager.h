#pragma once
// A diagnostic: logs which object each touch began and ended on. The ray from the camera
// through a touch meets the objects whose colliders contain the touch's world point, nearest
// first, so the 2D point query stands for it.
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class MultiTouchManager : public engine::Component {
    ZERBIN_COMPONENT(MultiTouchManager)
public:
    void Update() override;

private:
    struct TouchedObject {
        engine::Ref<engine::GameObject> object;
        std::string name;  // kept for the end line when the object is gone by then
    };
    std::map<int, TouchedObject> _touches;
};
