// The settings screen: switches saved at once, the social bonuses paid once on the return to
// the game, and the links it opens (escaped, and only https or mailto addresses from settings).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Image.h"
#include "platform/sdk/ShareSheet.h"
#include "platform/sdk/UrlOpener.h"
#include "shell/ExternalLinks.h"
#include "shell/Settings.h"
#include "tests/shell/ScreenCanvasTestSupport.h"

namespace leveluitest {
namespace {

// Each test opens the real settings screen over a loaded level, clicks its buttons by scene path,
// and reads the effects from the saved preferences, the sound system and the recorded list of
// opened addresses. Leaving the game for a social app is played by pausing and resuming the
// runtime, and the resume is what pays a bonus. The tests at the end need an exact address, so
// they cover escaping and the rules for addresses that come from settings.
class SettingsTest : public ScreenCanvasTest {
protected:
    // The labels and the network ids are in place before the level and the screen are opened. The
    // coins are then taken down to 0, so each bonus shows as a plain 50. If the screen does not
    // open, the fatal check keeps the test body from running.
    void SetUp() override {
        ScreenCanvasTest::SetUp();
        std::ofstream(content.Path() + "/localization/Test.tsv", std::ios::app)
            << "_SETTINGS_OWN_LANGUAGE\t\tEnglish\n_SETTINGS_SHARE_TEXT\tlink\tPlay: {link}\n";
        Remote("instagram_id", "zerbin.games");
        Remote("twitter_id", "zerbin games");
        // The space in this id is deliberate: it must arrive as %20 in the opened address.
        Remote("facebook_page_id", "123");
        Remote("facebook_id", "zerbin");
        Remote("tiktok_id", "zerbin");
        LoadLevel();
        PlayerPrefsManager::RemoveCoin(PlayerPrefsManager::CoinCount());
        Canvas().ButtonSettings();
        Frames(1);
        settings = Settings::Instance.Get();
        ASSERT_NE(settings, nullptr);
    }
    // Environment variables belong to the process and would otherwise carry over into later tests.
    void TearDown() override {
        for (const char* s : {Settings::FEEDBACK_ADDRESS_SETTING, Settings::PRIVACY_POLICY_SETTING}) ::unsetenv(s);
        ScreenCanvasTest::TearDown();
    }
    static const std::vector<std::string>& Urls() { return platform::UrlOpener::OpenedUrls(); }
    // A button without a sprite answers an empty name, so a comparison fails instead of reading
    // through a null pointer.
    static std::string SwitchSprite(const char* button) {
        auto* image = Must(std::string("/LevelUI/Canvas/Settings/") + button).GetComponent<engine::Image>();
        return image->Sprite() ? image->Sprite()->Name() : "";
    }
    static bool Badge(const char* network) {
        return Shown(std::string("/LevelUI/Canvas/Settings/") + network + "Button/Bonus");
    }
    // Pausing stands for the move to the other app and resuming for the return. Without the pause,
    // the screen takes it that the app link did not open.
    void Visit(const char* button) {
        Click(std::string("/LevelUI/Canvas/Settings/") + button);
        runtime->Pause(true);
        runtime->Pause(false);
        Frames(1);
    }
    Settings* settings = nullptr;
};

TEST_F(SettingsTest, EachSocialBonusIsPaidOnceOnTheReturnToTheGame) {
    EXPECT_TRUE(Badge("Instagram"));
    Visit("InstagramButton");
    EXPECT_EQ(Urls(), (std::vector<std::string>{"instagram://user?username=zerbin.games"}));
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);
    EXPECT_TRUE(PlayerPrefsManager::InstagramClaimed());
    EXPECT_FALSE(Badge("Instagram"));
    // This is longer than the 62 frames after which the Facebook test sees its web page, so a
    // wrongly kept fallback would have opened by now.
    Frames(90);  // the app link left the game: no web page follows
    EXPECT_EQ(Urls().size(), 1u);

    // The link can be visited again, but the bonus is already claimed, so the count stays at 50.
    Visit("InstagramButton");
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);
    Visit("TwitterButton");
    EXPECT_EQ(Urls().back(), "twitter://user?screen_name=zerbin%20games");
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 100);
    Visit("TiktokButton");
    // This network goes straight to its web page. Its bonus is the third, 3 x 50 = 150.
    EXPECT_EQ(Urls().back(), "https://www.tiktok.com/@zerbin");
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 150);
}

TEST_F(SettingsTest, AnAppLinkThatDoesNotLeaveTheGameIsFollowedByTheWebPage) {
    Click("/LevelUI/Canvas/Settings/FacebookButton");
    EXPECT_EQ(Urls(), (std::vector<std::string>{"fb://page/123"}));
    // The game is never paused here, so after a wait the web page is opened as a second address.
    Frames(62);
    EXPECT_EQ(Urls().back(), "https://www.facebook.com/zerbin");
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 0);  // paid only on the return
    runtime->Pause(true);
    runtime->Pause(false);
    // No frame runs between the resume and this check: the bonus is paid within the resume itself.
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);
    EXPECT_TRUE(PlayerPrefsManager::FacebookClaimed());
}

TEST_F(SettingsTest, AVisitReturnedFromAfterTheScreenClosedPaysNothing) {
    Click("/LevelUI/Canvas/Settings/TiktokButton");
    // Closing the screen while the visit is still open drops the pending bonus, so the later
    // return pays nothing.
    Click("/LevelUI/Canvas/Settings/CloseButton");
    Frames(1);
    EXPECT_FALSE(Settings::IsOpen);
    runtime->Pause(true);
    runtime->Pause(false);
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 0);
}

TEST_F(SettingsTest, SwitchesShowTheirStateAndAreSavedAtOnce) {
    EXPECT_EQ(SwitchSprite("SoundButton"), "Settings/SoundOn");
    EXPECT_EQ(SwitchSprite("NotificationButton"), "Settings/NotifOn");
    Click("/LevelUI/Canvas/Settings/SoundButton");
    EXPECT_FALSE(PlayerPrefsManager::SoundOn());
    // The store is read directly with a default of 1, so a switch that was changed in memory but
    // never saved would show as 1.
    EXPECT_EQ(store->GetInt("sound_on", 1), 0);
    EXPECT_EQ(SwitchSprite("SoundButton"), "Settings/SoundOff");
    EXPECT_TRUE(engine::SoundManager::IsBusMuted("SFX"));
    // The click sound is requested even though this very click turns the sound off.
    EXPECT_TRUE(engine::SoundManager::PlayedSinceSceneLoad("Buton"));
    float volume = 0;
    ASSERT_TRUE(engine::AudioMixer::LoadAsset("Main")->GetFloat("soundvol", volume));
    EXPECT_EQ(volume, -80);
    Click("/LevelUI/Canvas/Settings/SoundButton");
    EXPECT_TRUE(PlayerPrefsManager::SoundOn());

    Click("/LevelUI/Canvas/Settings/MusicButton");
    EXPECT_FALSE(PlayerPrefsManager::MusicOn());
    EXPECT_TRUE(engine::SoundManager::ArePlaylistsMuted());
    EXPECT_EQ(SwitchSprite("MusicButton"), "Settings/MusicOff");
    Click("/LevelUI/Canvas/Settings/NotificationButton");
    EXPECT_FALSE(PlayerPrefsManager::NotifOn());
    EXPECT_EQ(SwitchSprite("NotificationButton"), "Settings/NotifOff");
}

TEST_F(SettingsTest, TheFeedbackMailAndThePagesFromSettings) {
    ::setenv(Settings::FEEDBACK_ADDRESS_SETTING, "help@zerbin.test", 1);
    Click("/LevelUI/Canvas/Settings/FeedbackButton");
    // The slash and the spaces of the subject are escaped, while the @ of the address stays as it
    // is.
    EXPECT_EQ(Urls().back(), "mailto:help@zerbin.test?subject=FEEDBACK%2FSUGGESTION%20for%20ZERBIN%204&body=");

    ::setenv(Settings::PRIVACY_POLICY_SETTING, "https://zerbin.test/privacy", 1);
    Click("/LevelUI/Canvas/Settings/PrivacyPolicyButton");
    EXPECT_EQ(Urls().back(), "https://zerbin.test/privacy");
    const std::size_t opened = Urls().size();
    // Each value fails for its own reason: a scheme other than https or mailto, no host after
    // https, or an empty setting. The click then opens nothing, so the count of addresses must not
    // grow.
    for (const char* bad : {"javascript:alert(1)", "http://zerbin.test", "file:///etc/passwd", "https://", ""}) {
        ::setenv(Settings::PRIVACY_POLICY_SETTING, bad, 1);
        Click("/LevelUI/Canvas/Settings/PrivacyPolicyButton");
    }
    EXPECT_EQ(Urls().size(), opened);

    Click("/LevelUI/Canvas/Settings/ShareButton");
    ASSERT_EQ(platform::ShareSheet::Requests().size(), 1u);
    EXPECT_EQ(platform::ShareSheet::Requests()[0].title, "Zerbin 4");
}

TEST(ExternalLinks, EscapingAndAllowedAddresses) {
    // Letters and the marks ~ . _ - pass unchanged; the space and the characters with a meaning in
    // an address become percent codes.
    EXPECT_EQ(ExternalLinks::MyEscapeURL("a b/c?d&e=f~g.h_i-j"), "a%20b%2Fc%3Fd%26e%3Df~g.h_i-j");
    // With its slashes escaped, the id stays a single path segment and cannot lead to another page
    // of the site.
    EXPECT_EQ(ExternalLinks::InstagramWebPage("x/../y?z"), "https://www.instagram.com/x%2F..%2Fy%3Fz");
    // An escaped question mark keeps text in the address from adding mail fields such as cc ahead
    // of the real subject.
    EXPECT_EQ(ExternalLinks::FeedbackMail("a@b.c?cc=evil", "s"), "mailto:a@b.c%3Fcc%3Devil?subject=s&body=");
    EXPECT_TRUE(ExternalLinks::IsAllowedAddress("https://a.test/p?q=1"));
    EXPECT_TRUE(ExternalLinks::IsAllowedAddress("mailto:a@b.c"));
    for (const char* bad : {"http://a.test", "https://", "https:///x", "mailto:", "https://a.test/x y", "fb://page/1"})
        EXPECT_FALSE(ExternalLinks::IsAllowedAddress(bad)) << bad;
}

}  // namespace
}  // namespace leveluitest
