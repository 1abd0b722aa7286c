// Broken asset files: every loader names the file and the field at fault.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Log.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundManager.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/engine/SpriteTestSupport.h"

namespace {

// Adds nothing to the base fixture and just gives these tests their own suite name. GoogleTest
// builds a new fixture object for each test, so no test sees files that another one wrote into
// temp.
class AssetErrorTest : public testsupport::FixtureContentTest {};

// Runs a loader and turns its failure into text that can be searched. Exceptions other than
// ContentError pass through and fail the test. When nothing is thrown, the fixed text "(no error)"
// holds none of the wanted parts, so the find calls return npos and the check fails with a
// readable message.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const engine::ContentError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST_F(AssetErrorTest, BrokenFilesNameFileAndField) {
    UseTempContent();
    struct Case {
        const char* file;
        const char* text;
        std::function<void()> load;
        // A part of the expected message, not the whole of it. List positions in the dotted path
        // count from 0, so a second state with a repeated name is reported as states[1].name.
        const char* field;
    } cases[] = {
        {"sprites/s.yaml", "border: [0, 0, 0, 0]\n", [] { engine::Sprite::LoadAsset("s"); }, "size: missing"},
        {"sprites/s.yaml", "size: [1, wide]\n", [] { engine::Sprite::LoadAsset("s"); }, "size[1]: expected a number"},
        {"sprites/s.yaml", "size: [1, 1]\nborder: [0.6, 0, 0.6, 0]\n", [] { engine::Sprite::LoadAsset("s"); },
         "border: borders are wider"},
        {"sprites/s.yaml", "size: [1, 1]\nsise: 2\n", [] { engine::Sprite::LoadAsset("s"); }, "sise: unknown field"},
        {"spritelibraries/l.yaml", "categories:\n  hat:\n    red: nothing_here\n",
         [] { engine::SpriteLibraryAsset::LoadAsset("l"); }, "categories.hat.red: sprite \"nothing_here\""},
        {"animators/a.yaml", "states:\n  - name: idle\n", [] { engine::AnimatorController::LoadAsset("a"); },
         "states[0].length: missing"},
        {"animators/a.yaml", "states:\n  - {name: idle, length: 1}\n  - {name: idle, length: 2}\n",
         [] { engine::AnimatorController::LoadAsset("a"); }, "states[1].name: duplicate state"},
        {"animators/a.yaml", "states:\n  - {name: idle, length: -1}\n", [] { engine::AnimatorController::LoadAsset("a"); },
         "states[0].length: must not be negative"},
        {"animators/a.yaml", "states:\n  - name: idle\n    length: 1\n    events: [{time: 2, function: F}]\n",
         [] { engine::AnimatorController::LoadAsset("a"); }, "states[0].events[0].time: after the end"},
        {"animators/a.yaml", "states:\n  - {name: idle, length: 1, next: gone}\n",
         [] { engine::AnimatorController::LoadAsset("a"); }, "states[0].next: no state \"gone\""},
        {"animators/a.yaml", "defaultState: run\nstates:\n  - {name: idle, length: 1}\n",
         [] { engine::AnimatorController::LoadAsset("a"); }, "defaultState: no state \"run\""},
        {"materials/m.yaml", "floats:\n  _ClipUvLeft: lots\n", [] { engine::Material::LoadAsset("m"); },
         "floats._ClipUvLeft: expected a number"},
        {"mixers/x.yaml", "exposed: 3\n", [] { engine::AudioMixer::LoadAsset("x"); }, "exposed: expected a map"},
        {"sounds/s.yaml", "groups:\n  - name: blip\n", [] { engine::SoundManager::LoadContent(); },
         "groups[0].variations: missing"},
        {"sounds/s.yaml", "groups:\n  - name: blip\n    variations: [{name: blip1, length: short}]\n",
         [] { engine::SoundManager::LoadContent(); }, "groups[0].variations[0].length: expected a number"},
        {"sounds/s.yaml", "groups:\n  - name: blip\n    variations: []\n", [] { engine::SoundManager::LoadContent(); },
         "groups[0].variations: a group needs at least one variation"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty folder, since SoundManager::LoadContent is given no file
        // name. The folder itself goes too, hence the create call that follows.
        std::filesystem::remove_all(temp.Path());
        std::filesystem::create_directories(temp.Path());
        // The cases reuse names such as "a" and "s" with new text. Write clears the content cache
        // after writing, which keeps one case from being answered with the text of the one before.
        std::string path = Write(c.file, c.text);
        std::string error = ErrorOf(c.load);
        EXPECT_NE(error.find(path + ": "), std::string::npos) << c.file << ": " << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

TEST_F(AssetErrorTest, MissingFileAndUnsafeNames) {
    UseTempContent();
    EXPECT_NE(ErrorOf([] { engine::Sprite::LoadAsset("nowhere"); }).find("sprites/nowhere.yaml: file not found"),
              std::string::npos);
    // The names cover climbing out with "..", an absolute path, an empty name, a trailing slash
    // and a backslash. In "a/../../b" the first ".." only cancels "a" and the second leaves the
    // folder.
    for (const char* name : {"../scenes/Level1", "/etc/passwd", "a/../../b", "", "lily/", "a\\b"})
        EXPECT_NE(ErrorOf([name] { engine::AnimatorController::LoadAsset(name); }).find("animators asset"),
                  std::string::npos)
            << name;
}

TEST_F(AssetErrorTest, AGroupDefinedInTwoFilesNamesBoth) {
    UseTempContent();
    // Both files are valid alone and differ only in length, so the repeated group name is the one
    // thing left to report. Asking for both paths keeps the test free of the order in which the
    // files are read.
    std::string a = Write("sounds/a.yaml", "groups:\n  - name: blip\n    variations: [{name: blip1, length: 1}]\n");
    std::string b = Write("sounds/b.yaml", "groups:\n  - name: blip\n    variations: [{name: blip1, length: 2}]\n");
    std::string error = ErrorOf([] { engine::SoundManager::LoadContent(); });
    EXPECT_NE(error.find(b), std::string::npos) << error;
    EXPECT_NE(error.find(a), std::string::npos) << error;
}

TEST_F(AssetErrorTest, ABrokenSoundFileIsLeftOutOnFirstUseAndTheRestStillPlays) {
    UseTempContent();
    Write("sounds/a.yaml", "groups:\n  - name: blip\n    variations: [{name: blip1, length: 1}]\n");
    // The list and the map are left open, so this fails as YAML before any field can be looked at.
    Write("sounds/b.yaml", "groups: [ {name: broken\n");
    engine::LogCapture log;
    // No LoadContent comes first, so this call has to read the files itself. Unlike LoadContent in
    // the tests above, it logs the bad file instead of throwing, and SoundsLoaded stays false even
    // though blip played.
    EXPECT_TRUE(engine::SoundManager::PlaySound("blip").SoundPlayed);
    EXPECT_FALSE(engine::SoundManager::SoundsLoaded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "b.yaml"));
}

}  // namespace
