// The window's sound: tones and recordings for sound groups, quiet looping music.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/window/AudioOutput.h"
#include "app/window/SoundMixer.h"
#include "engine/audio/SoundManager.h"
#include "platform/Paths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using app::window::SoundMixer;
// Checks sound at two levels: a SoundMixer driven by hand, and an AudioOutput fed by the engine's
// SoundManager. In the mixer tests Play and SetMusic set up what sounds, and each Mix call renders
// the next stretch, so successive calls continue where the last one stopped. At 1000 samples a
// second one sample is a millisecond, and durations turn directly into indexes. The AudioOutput
// test reads recordings from a temporary content directory and runs on SDL's dummy driver.
constexpr int RATE = 1000;  // small numbers of samples

float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

std::vector<float> Mix(SoundMixer& m, int count) {
    std::vector<float> out(static_cast<std::size_t>(count), 7.0f);  // Mix clears it first
    m.Mix(out.data(), count);
    return out;
}

TEST(WindowSoundMixer, ToneSoundsForTheVariationButStaysShort) {
    SoundMixer m(RATE);
    m.Play(1, "gen-tick", 0.1f, 1, nullptr);   // 100 samples
    m.Play(2, "long-one", 5.0f, 1, nullptr);   // kept to the longest tone
    auto out = Mix(m, 1000);
    EXPECT_GT(Peak(out, 0, 100), 0.05f);
    EXPECT_LE(Peak(out, 0, 1000), 1.0f);
    auto maxTone = static_cast<std::size_t>(SoundMixer::TONE_MAX_SECONDS * RATE);
    // The 0.1 s tick is over after sample 100, so what is heard from here to the cut-off comes
    // from the 5 s sound alone.
    EXPECT_GT(Peak(out, 100, maxTone), 0.01f);     // the long group still sounds
    EXPECT_EQ(Peak(out, maxTone, 1000), 0.0f);     // and then stops
    EXPECT_EQ(m.VoiceCount(), 0);
    EXPECT_NE(SoundMixer::ToneFrequency("gen-tick"), 0.0f);
}

TEST(WindowSoundMixer, RecordingPlaysAtItsVolumeAndStopSilencesIt) {
    SoundMixer m(RATE);
    auto rec = std::make_shared<std::vector<float>>(300, 0.5f);
    // Each output sample is 0.5 * 0.5 = 0.25. Mixing 100 of the 300 samples leaves 200 unplayed,
    // so the later silence comes from Stop and not from the recording running out.
    m.Play(7, "door", 0.3f, 0.5f, rec);
    auto out = Mix(m, 100);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[99], 0.25f);
    m.Stop(7);
    EXPECT_EQ(Peak(Mix(m, 100), 0, 100), 0.0f);
}

TEST(WindowSoundMixer, MusicLoopsQuietlyFollowsMasterVolumeAndMute) {
    SoundMixer m(RATE);
    m.SetMusic("BG/menu_theme", nullptr, false);
    auto first = Mix(m, 4000);  // two whole turns of the figure
    float peak = Peak(first, 0, 4000);
    EXPECT_GT(peak, 0.0f);
    EXPECT_LE(peak, SoundMixer::MUSIC_LEVEL);
    EXPECT_GT(Peak(first, 2000, 4000), 0.0f);  // still playing after one turn
    m.SetMasterVolume(0.5f);
    EXPECT_NEAR(Peak(Mix(m, 4000), 0, 4000), peak * 0.5f, peak * 0.05f);
    m.SetMusic("BG/menu_theme", nullptr, true);
    EXPECT_EQ(Peak(Mix(m, 1000), 0, 1000), 0.0f);
    m.SetMusic("", nullptr, false);
    EXPECT_EQ(Peak(Mix(m, 1000), 0, 1000), 0.0f);
}

// A mono 16-bit WAV of `count` samples at 22050 Hz.
void WriteWav(const std::string& path, int count) {
    auto put32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36, plus two bytes a sample. For 2205 samples that is 36 + 4410 =
    // 4446.
    put32(f, 36 + static_cast<std::uint32_t>(count) * 2);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);
    put16(f, 1);
    put32(f, 22050);
    put32(f, 44100);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, static_cast<std::uint32_t>(count) * 2);
    for (int i = 0; i < count; ++i) put16(f, static_cast<std::uint16_t>(i % 2 ? 8000 : -8000));
}

class WindowAudioOutputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to be set before an AudioOutput is built, which the test body does after SetUp.
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // mixes without a sound card
        saved = platform::ContentDirectory();
        platform::SetContentDirectory(dir.Path());
        std::filesystem::create_directories(dir.Path() + "/audio");
    }
    void TearDown() override {
        // The test's AudioOutput is a local and already destroyed here, so the manager's pointer
        // to it is cleared before the base fixture shuts down.
        engine::SoundManager::SetOutput(nullptr);
        platform::SetContentDirectory(saved);
        EngineTest::TearDown();
    }
    testsupport::TempDir dir;
    std::string saved;
};

TEST_F(WindowAudioOutputTest, SoundGroupsReachTheMixerWithTheirRecordingsOrAsTones) {
    WriteWav(dir.Path() + "/audio/pop.wav", 2205);  // 0.1 s
    app::window::AudioOutput out;
    auto pop = out.Recording("pop.wav");
    ASSERT_TRUE(pop);
    // 0.1 s at 22050 Hz is 2205 samples; at twice that rate it is 4410, with some slack for the
    // resampler.
    EXPECT_NEAR(static_cast<double>(pop->size()), 4410, 20);  // resampled to the device rate
    EXPECT_FALSE(out.Recording("missing.wav"));
    EXPECT_FALSE(out.Recording("music.ogg"));       // not decoded here: a tone stands in
    EXPECT_FALSE(out.Recording("../outside.wav"));  // never outside content/audio

    engine::SoundManager::AddGroup({"pop", "", 1, 0, {{"pop1", 0.1f, "pop.wav"}}, ""});
    engine::SoundManager::AddGroup({"beep", "", 1, 0, {{"beep1", 0.2f, ""}}, ""});
    engine::SoundManager::SetOutput(&out);
    engine::SoundManager::PlaySound("pop");
    engine::SoundManager::PlaySound("beep");
    EXPECT_EQ(out.Mixer().VoiceCount(), 2);
}

}  // namespace
