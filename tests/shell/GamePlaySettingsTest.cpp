// The in-level settings row and the shared pause that it and the hint panel hold.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "platform/SettingsStore.h"
#include "shell/GamePause.h"
#include "shell/GamePlaySettings.h"
#include "tests/shell/LevelUITestSupport.h"

namespace leveluitest {
namespace {

class GamePlaySettingsTest : public LevelUITest {
protected:
    static constexpr const char* ROW = "/LevelUI/Canvas/GamePlaySettings";
    static constexpr const char* BUTTON = "/LevelUI/Canvas/SettingsButton";

    // Works on a hidden row too: the music test fetches it before the button has shown it.
    GamePlaySettings& Row() { return *Must(ROW).GetComponent<GamePlaySettings>(); }
    // Gives the row distinct sprites and the mixer (the shipped display has neither yet).
    void Dress(GamePlaySettings& row) {
        // The counter gives the six sprites the names s0 to s5. Each slot gets an object of its
        // own, so the pointer comparisons in the tests can tell an on look from an off look.
        int i = 0;
        for (auto* s : {&row.onBgSprite, &row.offBgSprite, &row.onSoundSprite, &row.offSoundSprite,
                        &row.onMusicSprite, &row.offMusicSprite})
            *s = engine::Sprite::Create("s" + std::to_string(i++), {1, 1});
        row.audioMixer = engine::AudioMixer::LoadAsset("Main");
    }
    // Gives the group of the sound played last, or an empty string when the scene has played none
    // yet, so calling back() on an empty list is avoided.
    static std::string LastSound() {
        auto played = engine::SoundManager::SinceSceneLoad();
        return played.empty() ? "" : played.back().group;
    }
    static float SoundVolume() {
        // Starts at 1, a value no test expects, so a GetFloat that left v untouched could not pass
        // for 0 (on) or -80 (off).
        float v = 1;
        engine::AudioMixer::LoadAsset("Main")->GetFloat("soundvol", v);
        return v;
    }
};

TEST_F(GamePlaySettingsTest, TheSettingsButtonShowsTheRowAndHoldsTheGameUntilItHidesIt) {
    LoadLevel();
    Click(BUTTON);
    EXPECT_TRUE(Must(ROW).ActiveSelf());
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(engine::SoundManager::PlayedSinceSceneLoad("UI_Click_Generic"));
    EXPECT_FALSE(Must(std::string(BUTTON) + "/Normal").ActiveSelf());
    EXPECT_TRUE(Must(std::string(BUTTON) + "/Pressed").ActiveSelf());

    Click(BUTTON);
    EXPECT_FALSE(Must(ROW).ActiveSelf());
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(engine::SoundManager::PlayedSinceSceneLoad("UI_Click_Close"));
    EXPECT_TRUE(Must(std::string(BUTTON) + "/Normal").ActiveSelf());
    EXPECT_FALSE(Must(std::string(BUTTON) + "/Pressed").ActiveSelf());
}

// Runs both closing orders, because the pause has to count its owners: whichever screen closes
// first, timeScale stays 0 until the other one has closed as well.
TEST_F(GamePlaySettingsTest, ClosingOnePausingScreenKeepsTheGameStillWhileAnotherIsOpen) {
    LoadLevel();
    // Row, then panel; the panel closes first.
    Click(BUTTON);
    ASSERT_NE(OpenHints(), nullptr);
    HintPanel::Instance->ClosePanel();
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale, 0);
    Click(BUTTON);
    EXPECT_EQ(engine::Time::timeScale, 1);

    // Panel, then row; the row closes first.
    ASSERT_NE(OpenHints(), nullptr);
    // The first click shows the row and the second hides it, so only the panel still holds the
    // game when timeScale is read.
    Click(BUTTON);
    Click(BUTTON);
    EXPECT_EQ(engine::Time::timeScale, 0);
    HintPanel::Instance->ClosePanel();
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(GamePlaySettingsTest, SoundOffSavesPlaysTheCloseClickAndSilencesTheMixerAndOnUndoesIt) {
    LoadLevel();
    Click(BUTTON);
    GamePlaySettings& row = Row();
    // The row is already shown here, so the looks checked below come from ButtonSound and not from
    // opening the row.
    Dress(row);
    auto* bg = Must(std::string(ROW) + "/SoundButton").GetComponent<engine::Image>();
    auto* icon = Must(std::string(ROW) + "/SoundButton/Icon").GetComponent<engine::Image>();

    row.ButtonSound();
    EXPECT_FALSE(PlayerPrefsManager::SoundOn());
    // The fallback of -1 tells a switch saved as 0 from one that was never written.
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("sound_on", -1), 0);
    EXPECT_EQ(LastSound(), "UI_Click_Close");
    EXPECT_EQ(SoundVolume(), -80);
    EXPECT_EQ(bg->Sprite(), row.offBgSprite);
    EXPECT_EQ(icon->Sprite(), row.offSoundSprite);

    row.ButtonSound();
    EXPECT_TRUE(PlayerPrefsManager::SoundOn());
    EXPECT_EQ(LastSound(), "UI_Click_Generic");
    EXPECT_EQ(SoundVolume(), 0);
    EXPECT_EQ(bg->Sprite(), row.onBgSprite);
    EXPECT_EQ(icon->Sprite(), row.onSoundSprite);
}

TEST_F(GamePlaySettingsTest, MusicTogglesTheSavedSwitchNotTheMixerAndTheRowShowsTheSavedSwitches) {
    // Saved before the level loads, so the row has an off switch to pick up when it is shown.
    // Sound keeps its default, which is on.
    PlayerPrefsManager::SetMusicOn(false);
    LoadLevel();
    GamePlaySettings& row = Row();
    // Has to come before the click: showing the row is what applies the sprites, so they must be
    // in their slots by then.
    Dress(row);
    Click(BUTTON);  // shown: the looks follow the saved switches
    auto* musicBg = Must(std::string(ROW) + "/MusicButton").GetComponent<engine::Image>();
    auto* musicIcon = Must(std::string(ROW) + "/MusicButton/Icon").GetComponent<engine::Image>();
    auto* soundIcon = Must(std::string(ROW) + "/SoundButton/Icon").GetComponent<engine::Image>();
    EXPECT_EQ(musicBg->Sprite(), row.offBgSprite);
    EXPECT_EQ(musicIcon->Sprite(), row.offMusicSprite);
    EXPECT_EQ(soundIcon->Sprite(), row.onSoundSprite);

    row.ButtonMusic();
    EXPECT_TRUE(PlayerPrefsManager::MusicOn());
    EXPECT_EQ(musicIcon->Sprite(), row.onMusicSprite);
    EXPECT_EQ(LastSound(), "UI_Click_Generic");
    // Back to off. The click sound follows the new state, as it does for sound: the generic click
    // when switched on, the close click when switched off.
    row.ButtonMusic();
    EXPECT_FALSE(PlayerPrefsManager::MusicOn());
    EXPECT_EQ(LastSound(), "UI_Click_Close");
    // After two music toggles the mixer's sound volume is still 0, the level it has with sound on.
    EXPECT_EQ(SoundVolume(), 0);
}

TEST_F(GamePlaySettingsTest, HomeLeavesForTheMainMenuAndTheGameRunsAgain) {
    LoadLevel();
    Click(BUTTON);
    // Set to something other than None first, so the check below proves that leaving through the
    // home button clears it.
    SceneTransitionManager::MainMenuPopup = MainMenuPopup::GameEndMessage;
    Click(std::string(ROW) + "/HomeButton");
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
    EXPECT_EQ(SceneTransitionManager::MainMenuPopup, MainMenuPopup::None);
    // The row was still open when the home button was clicked, so its hold on the game must end
    // with the level and not only through the settings button.
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
}  // namespace leveluitest
