#pragma once
// The level display with its screen canvas, plus the shipped screen templates (store, picker,
// settings, ad break) and their sprites, and the counters' sounds.
#include <filesystem>
#include <string>

#include "engine/audio/SoundManager.h"
#include "engine/ui/Text.h"
#include "shell/UICanvas.h"
#include "tests/shell/LevelUITestSupport.h"

namespace leveluitest {

class ScreenCanvasTest : public LevelUITest {
protected:
    void SetUp() override {
        LevelUITest::SetUp();
        namespace fs = std::filesystem;
        const std::string c = content.Path();
        for (const char* t : {"Shop", "Levels", "Settings", "AdBreakScreen"})
            fs::copy_file(shipped + "/templates/" + t + ".yaml", c + "/templates/" + t + ".yaml");
        // The picker reports a back press on its event channel.
        fs::create_directories(c + "/events");
        fs::copy_file(shipped + "/events/LevelsBackPressed.yaml", c + "/events/LevelsBackPressed.yaml",
                      fs::copy_options::overwrite_existing);
        for (const char* s : {"Levels", "Settings", "Store"})
            fs::copy_file(shipped + "/sprites/" + s + ".yaml", c + "/sprites/" + s + ".yaml");
        // The store's buy buttons name their products' catalogue entries.
        fs::copy(shipped + "/iap", c + "/iap", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const char* name : {"CoinAnimator1", "CoinAnimator2", "Buton"})
            engine::SoundManager::AddGroup(engine::SoundGroup{name, "SFX", 1, 0, {{std::string(name) + "1", 0.2f, ""}}, ""});
    }

    static UICanvas& Canvas() { return *Must("/LevelUI/Canvas").GetComponent<UICanvas>(); }
    static std::string Label(const std::string& path) {
        return Must(path).GetComponent<engine::TextLabel>()->Text();
    }
    static std::string CoinLabel() { return Label("/LevelUI/Canvas/DynamicCanvas/CoinButton/CoinText"); }
    static std::string GemLabel() { return Label("/LevelUI/Canvas/DynamicCanvas/GemButton/GemText"); }
    static bool Shown(const std::string& path) { return Must(path).ActiveSelf(); }
};

}  // namespace leveluitest
