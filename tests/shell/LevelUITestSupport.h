#pragma once
// A level scene with the shipped level display (template LevelUI) at play position 1 (level
// 157), in a content folder of the test's own: the shipped play order, fonts and display,
// phrase tables written by the test, the shell's click sounds and a mixer. The level component
// runs a real-time task and a game-time tween that the tests can watch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/SoundManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ExecuteEvents.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "shell/HintPanel.h"
#include "shell/LevelBase.h"
#include "state/PlayerPrefsManager.h"
#include "tests/shell/SceneTransitionTestSupport.h"

namespace leveluitest {

// Starts, when the level starts, a 500 ms real-time wait that then sets `taskDone`, and a
// 1 s move of its object from x 0 to x 10 in game time.
class ProbeLevel : public LevelBase {
    ZERBIN_COMPONENT(ProbeLevel)
public:
    void Start() override {
        engine::DOMoveX(Transform(), 10, 1);
        Wait();
    }
    engine::Task<> Wait() {
        co_await engine::Delay(500);
        taskDone = true;
    }
    bool taskDone = false;
};

class LevelUITest : public shelltest::ShellRoadTest {
protected:
    static constexpr const char* LEVEL_SCENE = "Level157";  // play position 1
    static constexpr int LEVEL_ID = 157;

    void SetUp() override {
        ShellRoadTest::SetUp();
        namespace fs = std::filesystem;
        const std::string c = content.Path();
        for (const char* dir : {"templates", "localization", "mixers", "sprites"}) fs::create_directories(c + "/" + dir);
        fs::copy(shipped + "/fonts", c + "/fonts", fs::copy_options::recursive | fs::copy_options::skip_existing);
        fs::copy(shipped + "/localization/fonts", c + "/localization/fonts", fs::copy_options::recursive | fs::copy_options::skip_existing);
        fs::copy(shipped + "/localization/fontmaps", c + "/localization/fontmaps", fs::copy_options::recursive | fs::copy_options::skip_existing);
        for (const char* file : {"LevelUI.yaml", "Challenge30UI.yaml"})
            fs::copy_file(shipped + "/templates/" + file, c + "/templates/" + file);
        for (const char* file : {"Canvas.yaml", "LevelUI.yaml", "Main.yaml"})
            fs::copy_file(shipped + "/sprites/" + file, c + "/sprites/" + file);
        std::ofstream(c + "/mixers/Main.yaml") << "exposed:\n  soundvol: 0\n";
        for (const char* name : {"UI_Click_Close", "UI_Click_Generic"})
            engine::SoundManager::AddGroup(engine::SoundGroup{name, "SFX", 1, 0, {{std::string(name) + "1", 0.2f, ""}}, ""});
        std::ofstream(c + "/localization/LocalizationInfoAsset.yaml")
            << "_fallbackLanguage: English\n_phraseTables:\n  - Test.tsv\n_slotAssets: []\n";
        std::ofstream(c + "/scenes/" + LEVEL_SCENE + ".yaml") << R"(objects:
  - name: Main Camera
    tag: MainCamera
  - name: Level
    components:
      - type: ProbeLevel
  - template: LevelUI
)";
        AddScenes({"SuccessScene", "Main"});
        PlayerPrefsManager::SetCurrentLevel(1);
        WritePhrases({1, 2});
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        ShellRoadTest::TearDown();
    }

    // The phrase table: the caption, the question and hints `hints` of level 157 ("Hint n").
    void WritePhrases(const std::set<int>& hints) {
        std::ofstream t(content.Path() + "/localization/Test.tsv");
        t << "key\tparameters\t_english_en_us\n";
        t << "_LEVEL_X\tlevel_no\tLevel {level_no}\n";
        t << "LEVEL_TEXT_157\t\tFind the key\n";
        for (int i : hints) t << "HINT_157_" << i << "\t\tHint " << i << "\n";
    }

    void LoadLevel() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate(LEVEL_SCENE));
        Frames(1);  // Start
    }

    static engine::GameObject* Find(const std::string& path) {
        return engine::SceneManager::ActiveScene().Find(path);
    }
    static engine::GameObject& Must(const std::string& path) {
        engine::GameObject* o = Find(path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    static bool Click(const std::string& path) { return engine::Click(Must(path)); }

    // Opens the hint panel with the display's hint button and lets it start.
    static HintPanel* OpenHints() {
        Click("/LevelUI/Canvas/HintButton");
        Frames(1);
        return HintPanel::Instance.Get();
    }
    static engine::GameObject* Items() { return Find("/LevelUI/Canvas/HintPanel/Items"); }
    // The live boxes under the panel's items: "HintBoxOpen" or "HintBoxLocked".
    static std::vector<engine::GameObject*> Boxes() {
        std::vector<engine::GameObject*> out;
        if (engine::GameObject* items = Items())
            for (engine::Transform* t : items->Transform().Children())
                if (t->GameObject().Alive()) out.push_back(&t->GameObject());
        return out;
    }
    static std::string Looks() {
        std::string s;
        for (auto* b : Boxes()) s += b->Name() == "HintBoxOpen" ? 'O' : b->Name() == "HintBoxLocked" ? 'L' : '?';
        return s;
    }
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (auto& e : platform::AnalyticsRecorder::AnalyticsEvents()) names.push_back(e.name);
        return names;
    }
    static std::optional<platform::RecordedEvent> LastEvent(const std::string& name) {
        std::optional<platform::RecordedEvent> found;
        for (auto& e : platform::AnalyticsRecorder::AnalyticsEvents())
            if (e.name == name) found = e;
        return found;
    }
};

}  // namespace leveluitest
