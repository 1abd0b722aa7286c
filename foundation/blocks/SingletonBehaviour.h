#pragma once
// A component base that keeps one live instance per concrete type T (T derives from
// SingletonBehaviour<T>). The first component made becomes Instance; another one made while it
// lives destroys its own object. A destroyed instance reads as none, and the next component made
// takes its place. Subclasses with their own Awake call SingletonBehaviour<T>::Awake() first.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T* Instance() { return s_instance.Get(); }

protected:
    void Awake() override {
        if (!s_instance) {
            s_instance = static_cast<T*>(this);
        } else if (s_instance.Get() != this) {
            engine::Destroy(&GameObject());
        }
    }

private:
    static inline engine::Ref<T> s_instance;
};
