#pragma once
// Characters built in code for the animation controller tests: an inactive object with an
// animator and a controller component whose fields are set by name before it is activated.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/anim/CharacterAnimController.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "tests/support/EngineFixture.h"

namespace chartest {

using Ctrl = std::shared_ptr<engine::AnimatorController>;

struct StateSpec {
    std::string name;
    float length = 1;
    bool loop = false;
    int layer = 0;
    std::string clip = {};  // the state's name when empty
};

inline Ctrl MakeController(const std::string& name, const std::vector<StateSpec>& states) {
    auto c = std::make_shared<engine::AnimatorController>(name);
    for (const auto& s : states) c->AddState(s.name, s.length, s.loop, s.layer, s.clip);
    return c;
}

// Sets a serialized field by name; fails the test when the name or the type does not match.
template <class T>
void SetField(engine::Component& c, std::string_view name, T value) {
    engine::FoundField found = engine::FindField(c, name);
    ASSERT_TRUE(found) << c.TypeName() << " has no field " << name;
    ASSERT_EQ(found.ops, &engine::OpsFor<T>()) << c.TypeName() << "." << name << " has another type";
    *static_cast<T*>(found.field) = std::move(value);
}

class CharacterTest : public testsupport::EngineTest {
protected:
    static constexpr double FRAME = 1.0 / 64;  // exact in binary, so waits end on known frames

    void SetUp() override {
        EngineTest::SetUp();
        engine::Loop::SetFrameLength(FRAME);
        LoadScene("Characters", [](engine::Scene&) {});
    }

    // An inactive object "Character" with an animator and a T whose animator is set.
    template <class T>
    T* MakeCharacter() {
        character = engine::SceneManager::ActiveScene().CreateObject("Character");
        character->SetActive(false);
        animator = character->AddComponent<engine::Animator>();
        T* controller = character->AddComponent<T>();
        SetField(*controller, "_animator", engine::Ref<engine::Animator>(animator));
        return controller;
    }

    std::string State() const { return animator->CurrentStateName(0); }
    Ctrl Current() const { return animator->RuntimeAnimatorController(); }

    engine::GameObject* character = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace chartest
