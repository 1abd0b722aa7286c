#pragma once
// A fresh engine for each test, with scenes that tests define in code.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Loop.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { runtime = std::make_unique<engine::Runtime>(); }
    void TearDown() override { runtime.reset(); }

    // Defines scene `name` by code and makes it active at once.
    void LoadScene(const std::string& name, std::function<void(engine::Scene&)> build) {
        engine::SceneManager::RegisterSceneBuilder(name, std::move(build));
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate(name));
    }
    static void Frames(int n) { engine::Loop::RunFrames(n); }

    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace testsupport
