/*
 * Checks sound playback by what it records: tests ask SoundManager to play, let time pass in 0.05
 * s frames where needed, and read History, SinceSceneLoad or the calls noted by a RecordingOutput.
 * SoundManager is used through static calls, so its volume, mutes, history and output are shared
 * state and not held by a test's object. The tests at the end do without the engine fixture and
 * merge sound libraries directly, first from made-up groups and then from the shipped files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundContent.h"
#include "platform/Paths.h"
#include "engine/audio/SoundManager.h"
#include "tests/engine/SpriteTestSupport.h"

using engine::SoundManager;

namespace {

// Plays a sound group when it wakes, as scene objects do in their start-up callbacks.
class WakeSound : public engine::Component {
    ZERBIN_COMPONENT(WakeSound)
public:
    void Awake() override { SoundManager::PlaySound("UI_Click_Generic"); }
};
ZERBIN_REGISTER_COMPONENT(WakeSound)

class RecordingOutput : public engine::SoundOutput {
public:
    // All three callbacks write to this one list, so a test can check their order against each
    // other and not just their number.
    std::vector<std::string> log;
    void PlayVariation(const engine::SoundRecord& r, const engine::SoundVariation& v, float volume) override {
        // to_string gives six decimals, and keeping four characters turns 0.250000 into 0.25,
        // which makes the text easy to compare.
        log.push_back("play " + r.group + "/" + v.name + " " + std::to_string(volume).substr(0, 4));
    }
    void StopVariation(int id) override { log.push_back("stop " + std::to_string(id)); }
    // The song is null when no playlist runs. With an empty playlist name the entry is then the
    // word music and a single space, as the expected lists below have it.
    void MusicChanged(const std::string& playlist, const engine::PlaylistSong* song, bool muted) override {
        log.push_back("music " + playlist + (song ? " " + song->name : "") + (muted ? " muted" : ""));
    }
};

class AudioTest : public testsupport::FixtureContentTest {
protected:
    void RunSeconds(double seconds) {
        engine::Loop::SetFrameLength(0.05);
        // Half a frame is added before the cut to int, so a quotient that lands just under a whole
        // number still runs the full count.
        Frames(static_cast<int>(seconds / 0.05 + 0.5));
    }
};

TEST_F(AudioTest, PlayRecordsGroupVariationVolumeAndTime) {
    // A few frames pass first, so the frame number and the time in the record are compared with
    // values that have moved on from their start.
    Frames(3);
    auto result = SoundManager::PlaySound("gen-tick", 0.7f);
    EXPECT_TRUE(result.SoundPlayed);
    // A play can come back without a variation, so this is checked before the pointer is used.
    ASSERT_TRUE(result.ActingVariation);
    EXPECT_EQ(result.ActingVariation->VariationName(), "gen-tick1");
    ASSERT_EQ(SoundManager::History().size(), 1u);
    const auto& r = SoundManager::History()[0];
    EXPECT_EQ(r.group, "gen-tick");
    EXPECT_EQ(r.variation, "gen-tick1");
    EXPECT_FLOAT_EQ(r.volume, 0.7f);
    EXPECT_EQ(r.frame, engine::Time::frameCount);
    EXPECT_DOUBLE_EQ(r.realTime, engine::Time::realtimeSinceStartup);
    EXPECT_TRUE(r.audible);

    EXPECT_TRUE(SoundManager::PlaySoundAndForget("gen-tick"));
    EXPECT_EQ(SoundManager::History().size(), 2u);

    engine::LogCapture log;
    EXPECT_FALSE(SoundManager::PlaySound("gen-tock"));
    EXPECT_FALSE(SoundManager::PlaySoundAndForget("gen-tock"));
    // The refused plays must leave no record, so the count stays at the two that went through.
    EXPECT_EQ(SoundManager::History().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "gen-tock"));
}

TEST_F(AudioTest, NamesMatchCodePointForCodePoint) {
    // The two strings look the same on screen but differ in bytes, so they are spelled with
    // escapes that an editor cannot normalize. A hex escape takes in as many hex digits as follow
    // it; both work here because the next letter is an l.
    const std::string combining = "49_dis\xCC\xA7lerin titremesi";  // s + U+0327
    const std::string precomposed = "49_di\xC5\x9Flerin titremesi";  // U+015F
    EXPECT_TRUE(SoundManager::HasGroup(combining));
    EXPECT_FALSE(SoundManager::HasGroup(precomposed));
    EXPECT_TRUE(SoundManager::HasGroup("Lily  Fail"));  // two spaces
    EXPECT_FALSE(SoundManager::HasGroup("Lily Fail"));
    EXPECT_FLOAT_EQ(SoundManager::GetVariationLength(combining, combining + "1"), 0.7f);
}

TEST_F(AudioTest, VariationLengths) {
    EXPECT_FLOAT_EQ(SoundManager::GetVariationLength("Lily  Fail", "Lily  Fail2"), 2.0f);
    engine::LogCapture log;
    // A missing variation answers the group's first one; a missing group answers 0.
    EXPECT_FLOAT_EQ(SoundManager::GetVariationLength("Lily  Fail", "Lily  Fail3"), 1.5f);
    EXPECT_FLOAT_EQ(SoundManager::GetVariationLength("nothing", "nothing1"), 0.0f);
    // The two misses together make one warning and one error, while the lookup that succeeded ran
    // before the capture began.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(AudioTest, DelayedPlayStartsAfterItsDelayInRealTimeEvenWhenPaused) {
    engine::Time::timeScale = 0;
    auto result = SoundManager::PlaySound("gen-tick", 1, 0.3f);
    // A delayed play reports that it is scheduled, not played, though its variation already counts
    // as playing while it waits. The record is written when the sound starts, which is why History
    // stays empty until then.
    EXPECT_FALSE(result.SoundPlayed);
    EXPECT_TRUE(result.SoundScheduled);
    EXPECT_TRUE(result.ActingVariation->IsPlaying());
    // After 0.25 s the delay of 0.3 s is not over. The further 0.1 s brings the total to 0.35 s
    // and past it.
    RunSeconds(0.25);
    EXPECT_TRUE(SoundManager::History().empty());
    RunSeconds(0.1);
    ASSERT_EQ(SoundManager::History().size(), 1u);
    EXPECT_FLOAT_EQ(SoundManager::History()[0].delay, 0.3f);
    // The start can fall only on a frame, so the time may be off by one frame of 0.05 s, with a
    // little room for rounding.
    EXPECT_NEAR(SoundManager::History()[0].realTime, 0.3, 0.051);
}

TEST_F(AudioTest, StoppingAVariationOrAGroup) {
    // The fourth argument picks the variation, which fixes the lengths: a would last 2 s and b
    // lasts 1.5 s. They also take records 0 and 1 in this order, while the third play waits 5 s
    // and has no record yet.
    auto a = SoundManager::PlaySound("Lily  Fail", 1, 0, "Lily  Fail2");
    auto b = SoundManager::PlaySound("Lily  Fail", 1, 0, "Lily  Fail1");
    auto later = SoundManager::PlaySound("Lily  Fail", 1, 5);
    EXPECT_TRUE(SoundManager::IsSoundGroupPlaying("Lily  Fail"));
    a.ActingVariation->Stop();
    EXPECT_FALSE(a.ActingVariation->IsPlaying());
    EXPECT_TRUE(b.ActingVariation->IsPlaying());
    EXPECT_TRUE(SoundManager::History()[0].stopped);

    RunSeconds(1.6);  // the 1.5 s variation has ended by itself
    EXPECT_FALSE(b.ActingVariation->IsPlaying());
    // A sound that reached its end is not marked as stopped; the mark is for sounds cut off by a
    // call, like record 0.
    EXPECT_FALSE(SoundManager::History()[1].stopped);

    SoundManager::StopAllOfSound("Lily  Fail");  // also drops the scheduled one
    // The scheduled sound had about 3.4 s left to wait. Running 6 s passes that moment, so a play
    // that was still pending would have added a third record.
    RunSeconds(6);
    EXPECT_FALSE(later.ActingVariation->IsPlaying());
    EXPECT_EQ(SoundManager::History().size(), 2u);
}

TEST_F(AudioTest, MutedBusStillRecordsButIsNotHeard) {
    RecordingOutput out;
    SoundManager::SetOutput(&out);
    SoundManager::SetMasterVolume(0.5f);
    // The output hears the product of the volumes, 0.5 x 0.5 = 0.25. The later gen-tick comes out
    // at 0.50.
    SoundManager::PlaySound("UI_Click_Generic");  // group volume 0.5, master 0.5
    SoundManager::MuteBus("SFX");
    EXPECT_TRUE(SoundManager::IsBusMuted("SFX"));
    // This play goes into the history as not audible and never reaches the output, so the expected
    // log has no entry for it.
    SoundManager::PlaySound("gen-tick");
    SoundManager::UnmuteBus("SFX");
    SoundManager::PlaySound("gen-tick");
    ASSERT_EQ(SoundManager::History().size(), 3u);
    EXPECT_TRUE(SoundManager::History()[0].audible);
    EXPECT_FALSE(SoundManager::History()[1].audible);
    EXPECT_TRUE(SoundManager::History()[2].audible);
    // Muting the bus also silences what it is playing.
    EXPECT_EQ(out.log, (std::vector<std::string>{"music ", "play UI_Click_Generic/UI_Click_Generic1 0.25", "stop 1",
                                                 "play gen-tick/gen-tick1 0.50"}));
    // The output is a local variable and the manager was given its address, so it has to be
    // detached before the test returns.
    SoundManager::SetOutput(nullptr);
}

TEST_F(AudioTest, MinimumIntervalDropsRetriggers) {
    EXPECT_TRUE(SoundManager::PlaySoundAndForget("Lev07-Count loop"));
    // No time has passed since the first play, so this one is dropped and leaves no record. 0.1 s
    // later the group may sound again, which makes two records out of three calls.
    EXPECT_FALSE(SoundManager::PlaySoundAndForget("Lev07-Count loop"));
    RunSeconds(0.1);
    EXPECT_TRUE(SoundManager::PlaySoundAndForget("Lev07-Count loop"));
    EXPECT_EQ(SoundManager::History().size(), 2u);
}

TEST_F(AudioTest, RecordSinceSceneLoadIncludesTheNewScenesWakingSounds) {
    LoadScene("First", [](engine::Scene&) {});
    SoundManager::PlaySound("gen-tick");
    EXPECT_TRUE(SoundManager::PlayedSinceSceneLoad("gen-tick"));
    // WakeSound plays in Awake, while the scene is being loaded. The record since the load
    // therefore has to be emptied before the new objects wake, or this sound would be lost from
    // it.
    LoadScene("Second", [](engine::Scene& s) { s.CreateObject("Button")->AddComponent<WakeSound>(); });
    EXPECT_FALSE(SoundManager::PlayedSinceSceneLoad("gen-tick"));
    EXPECT_TRUE(SoundManager::PlayedSinceSceneLoad("UI_Click_Generic"));
    ASSERT_EQ(SoundManager::SinceSceneLoad().size(), 1u);
    EXPECT_EQ(SoundManager::SinceSceneLoad()[0].scene, "Second");
    // A scene load clears only the record since the load; the full history keeps the sounds of
    // both scenes.
    EXPECT_EQ(SoundManager::History().size(), 2u);
}

TEST_F(AudioTest, PlaylistsAndMasterVolume) {
    RecordingOutput out;
    SoundManager::SetOutput(&out);
    EXPECT_TRUE(SoundManager::StartPlaylist("BG"));
    EXPECT_EQ(SoundManager::CurrentPlaylistName(), "BG");
    SoundManager::MuteAllPlaylists();
    EXPECT_TRUE(SoundManager::ArePlaylistsMuted());
    EXPECT_TRUE(SoundManager::StartPlaylist("BG_Gameplay"));
    EXPECT_TRUE(SoundManager::ArePlaylistsMuted());  // switching keeps the mute
    SoundManager::UnmuteAllPlaylists();
    engine::LogCapture log;
    // Playlist names are matched by case. A refused start leaves the current playlist running and
    // sends nothing to the output.
    EXPECT_FALSE(SoundManager::StartPlaylist("bg"));
    EXPECT_EQ(SoundManager::CurrentPlaylistName(), "BG_Gameplay");
    SoundManager::StopPlaylist();
    EXPECT_FALSE(SoundManager::IsPlaylistPlaying());
    // The first entry comes from attaching the output, which is told the present state at once.
    // The switch to BG_Gameplay is reported as muted, and stopping gives the empty entry again.
    EXPECT_EQ(out.log, (std::vector<std::string>{"music ", "music BG menu_theme", "music BG menu_theme muted",
                                                 "music BG_Gameplay level_theme muted", "music BG_Gameplay level_theme",
                                                 "music "}));

    SoundManager::SetMasterVolume(0.2f);
    SoundManager::SetMasterVolume(SoundManager::MasterVolume() + 0.3f);
    EXPECT_FLOAT_EQ(SoundManager::MasterVolume(), 0.5f);
    // The volume is held to at most 1, so 3 is cut down rather than refused.
    SoundManager::SetMasterVolume(3);
    EXPECT_FLOAT_EQ(SoundManager::MasterVolume(), 1.0f);
    SoundManager::SetOutput(nullptr);
}

TEST_F(AudioTest, MixerExposedFloatsAreSharedByName) {
    auto mixer = engine::AudioMixer::LoadAsset("main");
    // It starts at 1 so that the 0 read next must have been written by GetFloat.
    float v = 1;
    ASSERT_TRUE(mixer->GetFloat("soundvol", v));
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_TRUE(mixer->SetFloat("soundvol", -80));
    // Loading the asset by name again must reach the same values, so the -80 set through the first
    // handle is seen here.
    engine::AudioMixer::LoadAsset("main")->GetFloat("soundvol", v);
    EXPECT_FLOAT_EQ(v, -80);
    EXPECT_FALSE(mixer->SetFloat("musicvol", 0));
    EXPECT_FALSE(mixer->GetFloat("musicvol", v));
}

TEST_F(AudioTest, WithoutTheManagerNothingPlays) {
    SoundManager::SetAvailable(false);
    EXPECT_FALSE(SoundManager::Exists());
    // With the manager unavailable a known group fails as well and leaves no record, so callers
    // need no check of their own before playing.
    EXPECT_FALSE(SoundManager::PlaySound("gen-tick"));
    EXPECT_TRUE(SoundManager::History().empty());
}

}  // namespace

TEST(SoundContentMergeTest, TheSameGroupInTwoFilesIsOneGroupADifferentOneIsAnError) {
    // Builds the same group each time apart from its file and its one variation's length, so a
    // test can change one of them at a time.
    auto group = [](const std::string& file, float length) {
        engine::SoundGroup g;
        g.name = "Lily - sinirli";
        g.bus = "SFX";
        g.file = file;
        g.variations.push_back({"Lily - sinirli1", length, ""});
        return g;
    };
    engine::SoundLibrary all;
    engine::SoundLibrary first, same, different;
    // The second library differs from the first just in the file name, which must not count as a
    // difference. The third has a length of 2 instead of 1, which must.
    first.Put(group("levels/Level33.yaml", 1.0f));
    same.Put(group("levels/Level41.yaml", 1.0f));
    different.Put(group("levels/Level42.yaml", 2.0f));
    engine::MergeSoundLibrary(all, first);
    engine::MergeSoundLibrary(all, same);
    ASSERT_NE(all.Find("Lily - sinirli"), nullptr);
    // The group keeps the file it was first read from, and the error below relies on that to name
    // where the earlier definition stands.
    EXPECT_EQ(all.Find("Lily - sinirli")->file, "levels/Level33.yaml");
    try {
        engine::MergeSoundLibrary(all, different);
        // Reached when the merge did not throw; FAIL ends the test at once.
        FAIL() << "a differing definition was accepted";
    } catch (const engine::ContentError& e) {
        // The message has to name both files, the one being merged and the one already held, so
        // that whoever edits the content can find the two definitions.
        EXPECT_NE(std::string(e.what()).find("levels/Level42.yaml"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("defined differently in levels/Level33.yaml"), std::string::npos);
    }
}

// Level sound files are written side by side: a group two of them list differently is a load
// error that would silently leave a level's sounds out, so the shipped files must all agree.
TEST(ShippedSoundContent, EveryFileLoadsAndSharedGroupsAgree) {
    const std::string before = platform::ContentDirectory();
    platform::SetContentDirectory(ZERBIN_CONTENT_DIR);
    engine::SoundLibrary all;
    std::string error;
    // Errors are caught file by file and gathered, so one run lists every file that disagrees
    // instead of stopping at the first.
    for (const std::string& file : engine::SoundContentFiles()) {
        try {
            engine::MergeSoundLibrary(all, engine::ReadSoundFile(file));
        } catch (const engine::ContentError& e) {
            error += std::string(e.what()) + "\n";
        }
    }
    // The directory is a setting of the whole process, so it is put back before the checks.
    platform::SetContentDirectory(before);
    EXPECT_EQ(error, "");
    // An empty file list would also give no errors, so one known group must be found to show that
    // the files were really read.
    EXPECT_NE(all.Find("Appear Uzun"), nullptr) << "the shared level sounds were read";
}
