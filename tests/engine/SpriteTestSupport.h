#pragma once
// Test fixture for sprites, animators and sounds: a fresh engine reading the fixture content
// under tests/fixtures/engine/content, and a temporary content folder for broken files.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ContentValue.h"
#include "platform/Paths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace testsupport {

inline std::string EngineFixtureContent() { return std::string(ZERBIN_CONTENT_DIR) + "/../tests/fixtures/engine/content"; }

class FixtureContentTest : public EngineTest {
protected:
    void SetUp() override {
        savedContent = platform::ContentDirectory();
        platform::SetContentDirectory(EngineFixtureContent());
        engine::ClearContentCache();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        platform::SetContentDirectory(savedContent);
        engine::ClearContentCache();
    }
    // Switches to an empty temporary content folder and writes `text` to `rel` in it.
    void UseTempContent() {
        platform::SetContentDirectory(temp.Path());
        engine::ClearContentCache();
    }
    std::string Write(const std::string& rel, const std::string& text) {
        std::filesystem::path p = std::filesystem::path(temp.Path()) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
        engine::ClearContentCache();
        return p.string();
    }
    TempDir temp;
    std::string savedContent;
};

}  // namespace testsupport
