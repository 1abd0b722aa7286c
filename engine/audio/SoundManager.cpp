/*
 * Plays sound groups and playlists as timed bookkeeping, with an optional SoundOutput that makes
 * them heard. PlaySound turns a request into a voice, which starts at once or waits for Tick;
 * starting it writes a history record and, if audible, calls the output. Voices end by the clock
 * and their variation's length, so playing, stopping and history work the same without an output.
 * Everything lives in one AudioState, which Install and Teardown reset. Content is read on first
 * need, and the functions that look up or add groups and playlists for callers make sure of that
 * first.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/SoundContent.h"
#include "platform/Paths.h"

namespace engine {
namespace {

// One accepted play request. It goes from waiting to started to finished or stopped, and Tick
// removes it after that.
struct Voice {
    int id = 0;
    std::string group;
    SoundVariation variation;
    float volume = 1;
    float delay = 0;
    bool audible = true;
    bool started = false;
    bool stopped = false;
    // Holds the due time while the voice waits and the actual start time once it has started.
    std::int64_t startMicros = 0;
    std::int64_t endMicros = 0;
};

struct AudioState {
    bool available = true;
    bool loaded = false;
    bool loadFailed = false;
    SoundLibrary library;
    std::set<std::string> mutedBuses;
    std::string playlist;
    bool playlistsMuted = false;
    float masterVolume = 1;
    std::vector<SoundRecord> history;
    // Runs parallel to history: both must be pushed and cleared together, since OnSceneLoaded
    // reads them with the same index.
    std::vector<const Scene*> historyScenes;  // scene active when each record started
    // Index of the first history record that belongs to the current scene.
    std::size_t sceneMark = 0;
    std::vector<Voice> voices;  // scheduled or sounding
    std::map<std::string, std::int64_t> lastStart;  // group -> real micros of its last play
    int nextId = 1;
    SoundOutput* output = nullptr;
    // The fixed seed makes the random choice of variations repeat from run to run for the same
    // sequence of requests.
    std::minstd_rand rng{1};
};

AudioState& S() {
    static AudioState state;
    return state;
}

// Only its address matters: it identifies this system's handler when subscribing to and leaving
// the scene event.
const int OWNER_TAG = 0;

std::int64_t Now() { return Loop::RealMicros(); }

void EnsureLoaded() {
    AudioState& s = S();
    if (s.loaded) return;
    // Set before reading, so a failed load is not tried again, with the same errors logged, on
    // every call. LoadContent is the way to read again.
    s.loaded = true;
    for (const std::string& file : SoundContentFiles()) {
        // The try block covers one file at a time, so an error in one doesn't keep the others from
        // loading.
        try {
            SoundLibrary part = ReadSoundFile(file);
            MergeSoundLibrary(s.library, std::move(part));
        } catch (const std::exception& e) {
            s.loadFailed = true;
            Log::Error(std::string("Sound content left out: ") + e.what());
        }
    }
}

SoundRecord& RecordOf(int id) {
    // Takes the write when no record is found, as when ClearHistory ran while the voice was still
    // sounding. The search goes from the newest record back, where live voices usually are.
    static SoundRecord none;
    for (auto it = S().history.rbegin(); it != S().history.rend(); ++it)
        if (it->id == id) return *it;
    return none;
}

void StartVoice(Voice& v) {
    AudioState& s = S();
    v.started = true;
    // A waiting voice starts at the first Tick after its due time, so the end is counted from the
    // actual start. A length of 0.25 puts it 250000 microseconds later.
    v.startMicros = Now();
    v.endMicros = v.startMicros + static_cast<std::int64_t>(static_cast<double>(v.variation.length) * 1e6);
    SoundRecord r;
    r.id = v.id;
    r.group = v.group;
    r.variation = v.variation.name;
    r.volume = v.volume;
    r.delay = v.delay;
    r.audible = v.audible;
    r.realTime = Time::realtimeSinceStartup;
    r.gameTime = Time::time;
    r.frame = Time::frameCount;
    r.scene = SceneManager::ActiveSceneName();
    // Silent voices are recorded as well; the audible field tells them apart.
    s.history.push_back(r);
    s.historyScenes.push_back(&SceneManager::ActiveScene());
    if (v.audible && s.output) {
        const SoundGroup* g = s.library.Find(v.group);
        // The three levels multiply: a volume of 0.5 in a group at 0.8 with the master at 0.5
        // gives 0.2. If the group is gone from the library, its factor is 1.
        float effective = v.volume * (g ? g->volume : 1.0f) * s.masterVolume;
        s.output->PlayVariation(s.history.back(), v.variation, effective);
    }
}

void StopVoice(Voice& v) {
    AudioState& s = S();
    // A voice stopped while still waiting has no record to mark and nothing to silence.
    if (v.started) {
        RecordOf(v.id).stopped = true;
        if (v.audible && s.output) s.output->StopVariation(v.id);
    }
    // Marking instead of erasing lets callers stop voices while looping over the list.
    v.stopped = true;  // removed by the next sweep
}

// A waiting voice counts as live. One with length 0 stops being live the moment it starts, as its
// end equals its start.
bool Live(const Voice& v) { return !v.stopped && (!v.started || Now() < v.endMicros); }

// Starts voices whose delay has passed and forgets finished ones.
void Tick() {
    AudioState& s = S();
    std::int64_t now = Now();
    for (std::size_t i = 0; i < s.voices.size(); ++i) {
        Voice& v = s.voices[i];
        if (!v.started && !v.stopped && now >= v.startMicros) StartVoice(v);
    }
    // Comes after the starting loop, so a voice that starts and has no length still gets its
    // history record before it is dropped.
    std::erase_if(s.voices, [](const Voice& v) { return !Live(v); });
}

void OnSceneLoaded(Scene& scene) {
    AudioState& s = S();
    // Sounds that the new scene's objects played while waking count as its own.
    std::size_t mark = s.history.size();
    // Walks back over the newest records while they were made under this scene and in this frame,
    // but not past the previous mark. With 10 records, of which the last 2 fit, the mark becomes
    // 8. The stored scene pointers are only compared, never dereferenced, because an old scene may
    // be gone.
    while (mark > s.sceneMark && s.historyScenes[mark - 1] == &scene && s.history[mark - 1].frame == Time::frameCount)
        --mark;
    s.sceneMark = mark;
}

void NotifyMusic() {
    AudioState& s = S();
    if (!s.output) return;
    const Playlist* p = s.library.FindPlaylist(s.playlist);
    // The output gets the first song, or null when the playlist is unknown, stopped or has no
    // songs.
    s.output->MusicChanged(s.playlist, p && !p->songs.empty() ? &p->songs.front() : nullptr, s.playlistsMuted);
}

void Install() {
    AudioState& s = S();
    // Resets everything, the output pointer included, so SetOutput has to be called after this.
    s = AudioState{};
    // Removing the handler first keeps a repeated install from subscribing it twice.
    SceneManager::SceneLoaded().RemoveOwner(&OWNER_TAG);
    SceneManager::SceneLoaded().Add(OnSceneLoaded, &OWNER_TAG);
    Loop::AddHook(Phase::Render, Tick);
}

void Teardown() {
    SceneManager::SceneLoaded().RemoveOwner(&OWNER_TAG);
    S() = AudioState{};
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(SoundManager, Install, Teardown)

bool PlayingSound::IsPlaying() const {
    for (const Voice& v : S().voices)
        if (v.id == _id) return Live(v);
    return false;
}

void PlayingSound::Stop() {
    for (Voice& v : S().voices)
        if (v.id == _id && Live(v)) StopVoice(v);
}

bool SoundManager::Exists() { return S().available; }
bool SoundManager::SoundsLoaded() {
    EnsureLoaded();
    return S().available && !S().loadFailed;
}
void SoundManager::SetAvailable(bool available) { S().available = available; }

PlaySoundResult SoundManager::PlaySound(const std::string& group, float volume, float delaySeconds,
                                        const std::string& variationName) {
    EnsureLoaded();
    AudioState& s = S();
    PlaySoundResult result;
    // A refused request returns the default result, with neither flag set and no handle.
    if (!s.available) return result;
    const SoundGroup* g = s.library.Find(group);
    if (!g) {
        Log::Warning("Sound group \"" + group + "\" not found");
        return result;
    }
    const SoundVariation* variation = nullptr;
    if (!variationName.empty()) {
        for (const auto& v : g->variations)
            if (v.name == variationName) variation = &v;
        if (!variation) {
            Log::Warning("Sound group \"" + group + "\" has no variation \"" + variationName + "\"");
            return result;
        }
    } else {
        // The upper bound is inclusive, so three variations give 0 to 2. The draw comes before the
        // interval check, so a play refused there still advances the random sequence.
        std::uniform_int_distribution<std::size_t> pick(0, g->variations.size() - 1);
        variation = &g->variations[pick(s.rng)];
    }
    std::int64_t now = Now();
    std::int64_t start = now + (delaySeconds > 0 ? static_cast<std::int64_t>(static_cast<double>(delaySeconds) * 1e6) : 0);
    if (g->minInterval > 0) {
        auto last = s.lastStart.find(group);
        // Compares start times, not request times. With a minInterval of 0.5 and a last start at
        // 1000000, a start at 1300000 is only 300000 later and is refused. A play already
        // scheduled for later makes the difference negative, so an earlier one is refused too.
        if (last != s.lastStart.end() &&
            start - last->second < static_cast<std::int64_t>(static_cast<double>(g->minInterval) * 1e6))
            return result;
    }
    // Recorded only for accepted plays, so refused ones don't extend the wait.
    s.lastStart[group] = start;

    Voice v;
    v.id = s.nextId++;
    v.group = group;
    v.variation = *variation;
    v.volume = volume;
    v.delay = delaySeconds > 0 ? delaySeconds : 0;
    // Decided at request time. A voice requested while its bus is muted stays silent even if the
    // bus is unmuted before it starts.
    v.audible = g->bus.empty() || !s.mutedBuses.count(g->bus);
    v.startMicros = start;
    s.voices.push_back(v);
    if (start <= now) {
        // Must be the copy in the list, not the local one, or Tick would see an unstarted voice
        // and start it again.
        StartVoice(s.voices.back());
        result.SoundPlayed = true;
    } else {
        result.SoundScheduled = true;
    }
    auto handle = std::make_shared<PlayingSound>();
    handle->_id = v.id;
    handle->_group = group;
    handle->_variation = variation->name;
    result.ActingVariation = std::move(handle);
    return result;
}

bool SoundManager::PlaySoundAndForget(const std::string& group, float volume, float delaySeconds,
                                      const std::string& variationName) {
    return static_cast<bool>(PlaySound(group, volume, delaySeconds, variationName));
}

float SoundManager::GetVariationLength(const std::string& group, const std::string& variationName) {
    EnsureLoaded();
    const SoundGroup* g = S().library.Find(group);
    if (!g) {
        Log::Error("Sound group \"" + group + "\" not found; its variation \"" + variationName + "\" has no length");
        return 0;
    }
    // Unlike PlaySound, which refuses an unknown variation, this falls back to the first one's
    // length, so callers that time something by it still get a usable number.
    for (const auto& v : g->variations)
        if (v.name == variationName) return v.length;
    Log::Warning("Sound group \"" + group + "\" has no variation \"" + variationName +
                 "\"; using the length of its first variation");
    return g->variations.front().length;
}

bool SoundManager::HasGroup(const std::string& group) { return FindGroup(group) != nullptr; }

const SoundGroup* SoundManager::FindGroup(const std::string& group) {
    EnsureLoaded();
    return S().library.Find(group);
}

void SoundManager::StopAllOfSound(const std::string& group) {
    for (Voice& v : S().voices)
        if (v.group == group && Live(v)) StopVoice(v);
}

void SoundManager::StopAllSounds() {
    for (Voice& v : S().voices)
        if (Live(v)) StopVoice(v);
}

bool SoundManager::IsSoundGroupPlaying(const std::string& group) {
    for (const Voice& v : S().voices)
        if (v.group == group && v.started && Live(v)) return true;
    return false;
}

void SoundManager::MuteBus(const std::string& bus) {
    AudioState& s = S();
    // The insertion fails when the bus is already muted, and there is nothing more to do then.
    if (!s.mutedBuses.insert(bus).second) return;
    for (Voice& v : s.voices) {
        const SoundGroup* g = s.library.Find(v.group);
        if (!g || g->bus != bus || !v.audible) continue;
        // The output goes quiet but the voice isn't stopped: it runs to its normal end and still
        // counts as playing. A waiting voice will start and be recorded without reaching the
        // output.
        if (v.started && Live(v) && s.output) s.output->StopVariation(v.id);
        v.audible = false;
    }
}

// Affects later requests only; voices silenced by MuteBus are not brought back.
void SoundManager::UnmuteBus(const std::string& bus) { S().mutedBuses.erase(bus); }

bool SoundManager::IsBusMuted(const std::string& bus) { return S().mutedBuses.count(bus) != 0; }

bool SoundManager::StartPlaylist(const std::string& playlist) {
    EnsureLoaded();
    AudioState& s = S();
    // A failed start leaves the current playlist running.
    if (!s.library.FindPlaylist(playlist)) {
        Log::Error("Playlist \"" + playlist + "\" not found");
        return false;
    }
    s.playlist = playlist;
    NotifyMusic();
    return true;
}

void SoundManager::StopPlaylist() {
    // An empty name stands for no playlist, which is what IsPlaylistPlaying tests.
    S().playlist.clear();
    NotifyMusic();
}

const std::string& SoundManager::CurrentPlaylistName() { return S().playlist; }
bool SoundManager::IsPlaylistPlaying() { return !S().playlist.empty(); }

void SoundManager::MuteAllPlaylists() {
    S().playlistsMuted = true;
    NotifyMusic();
}

void SoundManager::UnmuteAllPlaylists() {
    S().playlistsMuted = false;
    NotifyMusic();
}

bool SoundManager::ArePlaylistsMuted() { return S().playlistsMuted; }

bool SoundManager::HasPlaylist(const std::string& playlist) {
    EnsureLoaded();
    return S().library.FindPlaylist(playlist) != nullptr;
}

float SoundManager::MasterVolume() { return S().masterVolume; }

void SoundManager::SetMasterVolume(float volume) {
    AudioState& s = S();
    // Voices started from now on have this value multiplied into their level in StartVoice; the
    // output is told separately about the change.
    s.masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (s.output) s.output->MasterVolumeChanged(s.masterVolume);
}

const std::vector<SoundRecord>& SoundManager::History() { return S().history; }

std::vector<SoundRecord> SoundManager::SinceSceneLoad() {
    const AudioState& s = S();
    // Relies on the mark not exceeding the history size, which is why ClearHistory resets it.
    return {s.history.begin() + static_cast<long>(s.sceneMark), s.history.end()};
}

bool SoundManager::PlayedSinceSceneLoad(const std::string& group) {
    const AudioState& s = S();
    for (std::size_t i = s.sceneMark; i < s.history.size(); ++i)
        if (s.history[i].group == group) return true;
    return false;
}

void SoundManager::ClearHistory() {
    AudioState& s = S();
    s.history.clear();
    s.historyScenes.clear();
    s.sceneMark = 0;
}

void SoundManager::SetOutput(SoundOutput* output) {
    // The pointer is kept but not owned. The output must outlive its use here or be detached first
    // by passing null.
    S().output = output;
    // A new output learns the current master volume and music at once. Voices already sounding are
    // not sent to it again.
    if (output) {
        output->MasterVolumeChanged(S().masterVolume);
        NotifyMusic();
    }
}

void SoundManager::LoadContent() {
    SoundLibrary all;
    // Everything goes into a separate library first, so an error in any file throws to the caller
    // and leaves the current sounds in place. EnsureLoaded, by contrast, logs it and goes on.
    for (const std::string& file : SoundContentFiles()) MergeSoundLibrary(all, ReadSoundFile(file));
    AudioState& s = S();
    s.loaded = true;
    s.loadFailed = false;
    // Carries over only the entries made in code, which win over file entries of the same name.
    // Old file entries are dropped, so a group deleted from its file disappears.
    MergeSoundLibrary(all, std::move(s.library), /*replace=*/true, /*onlyCode=*/true);
    s.library = std::move(all);
}

void SoundManager::AddGroup(SoundGroup group) {
    // The files must be in first. If they were merged after this group, one defining the same name
    // differently would raise a conflict; in this order the added group replaces the file's.
    EnsureLoaded();
    S().library.Put(std::move(group));
}

void SoundManager::AddPlaylist(Playlist playlist) {
    EnsureLoaded();
    S().library.PutPlaylist(std::move(playlist));
}

}  // namespace engine
