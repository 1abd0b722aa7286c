#pragma once
// The audio manager: sound groups played by name, buses, music playlists and the master
// volume. Sound is not audible headless; a SoundOutput (the window) can be attached to hear
// it. Every play is recorded (group, variation, volume, time, frame) so that tests and play
// scripts can ask what was played since the last scene load.
//
// Delays and lengths count real time: sounds keep playing while the time scale is 0.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundGroup.h"

namespace engine {

// One playing (or scheduled) variation.
class PlayingSound {
public:
    int Id() const { return _id; }
    const std::string& GroupName() const { return _group; }
    const std::string& VariationName() const { return _variation; }
    // Scheduled or sounding, and neither stopped nor finished.
    bool IsPlaying() const;
    void Stop();

private:
    friend class SoundManager;
    int _id = 0;
    std::string _group;
    std::string _variation;
};

struct PlaySoundResult {
    bool SoundPlayed = false;     // started now
    bool SoundScheduled = false;  // will start after its delay
    std::shared_ptr<PlayingSound> ActingVariation;  // null when nothing played
    explicit operator bool() const { return SoundPlayed || SoundScheduled; }
};

struct SoundRecord {
    int id = 0;
    std::string group;
    std::string variation;
    float volume = 1;           // requested volume (before group and master volume)
    float delay = 0;            // requested start delay, seconds
    bool audible = true;        // false when its bus was muted
    double realTime = 0;        // Time::realtimeSinceStartup when it started
    double gameTime = 0;        // Time::time when it started
    int frame = 0;              // Time::frameCount when it started
    std::string scene;          // active scene when it started
    bool stopped = false;       // stopped before its end
};

// Where audible sound goes (the window's audio device). Calls come on the main thread.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void PlayVariation(const SoundRecord& record, const SoundVariation& variation,
                               float effectiveVolume) = 0;
    virtual void StopVariation(int id) = 0;
    virtual void MasterVolumeChanged(float /*volume*/) {}
    // The song to play (empty name: no music), and whether music is muted.
    virtual void MusicChanged(const std::string& /*playlist*/, const PlaylistSong* /*song*/, bool /*muted*/) {}
};

class SoundManager {
public:
    // False only when switched off (tests of callers that must cope without audio).
    static bool Exists();
    static bool SoundsLoaded();
    static void SetAvailable(bool available);

    // Plays the group once; `variationName` empty lets the group choose at random. A delay
    // (seconds, real time) schedules it. A missing group is logged and plays nothing.
    static PlaySoundResult PlaySound(const std::string& group, float volume = 1, float delaySeconds = 0,
                                     const std::string& variationName = {});
    // The same without a handle to the playing variation.
    static bool PlaySoundAndForget(const std::string& group, float volume = 1, float delaySeconds = 0,
                                   const std::string& variationName = {});
    // Length in seconds of a group's variation. A missing variation is logged and answers the
    // length of the group's first variation; a missing group is logged and answers 0.
    static float GetVariationLength(const std::string& group, const std::string& variationName);
    static bool HasGroup(const std::string& group);
    static const SoundGroup* FindGroup(const std::string& group);

    // Stops every playing or scheduled variation of the group.
    static void StopAllOfSound(const std::string& group);
    static void StopAllSounds();
    static bool IsSoundGroupPlaying(const std::string& group);

    // Buses: muting one silences its groups (plays are still recorded, as not audible).
    static void MuteBus(const std::string& bus);
    static void UnmuteBus(const std::string& bus);
    static bool IsBusMuted(const std::string& bus);

    // Music playlists (one playlist controller). Starting an unknown playlist is logged.
    static bool StartPlaylist(const std::string& playlist);
    static void StopPlaylist();
    static const std::string& CurrentPlaylistName();  // "" when stopped
    static bool IsPlaylistPlaying();
    static void MuteAllPlaylists();
    static void UnmuteAllPlaylists();
    static bool ArePlaylistsMuted();
    static bool HasPlaylist(const std::string& playlist);

    static float MasterVolume();
    static void SetMasterVolume(float volume);  // clamped to [0, 1]

    // What was played, oldest first.
    static const std::vector<SoundRecord>& History();
    // Only what started since the last scene load (sounds of the new scene's own start-up
    // callbacks included).
    static std::vector<SoundRecord> SinceSceneLoad();
    static bool PlayedSinceSceneLoad(const std::string& group);
    static void ClearHistory();

    static void SetOutput(SoundOutput* output);

    // Reads every file under content/sounds; throws ContentError naming file and field. Called
    // on first use, where an error is logged instead and the bad file left out.
    static void LoadContent();
    // Adds a group or playlist in code (tests, generated content).
    static void AddGroup(SoundGroup group);
    static void AddPlaylist(Playlist playlist);
};

}  // namespace engine
