/*
 * Plays a parsed script against the running engine and prints one line per check, then a tally.
 * RunScriptFile reads and parses the text, RunScript builds a Runner for it, and the Runner
 * executes the commands in order, injecting finger input, changing saved values and services, or
 * testing conditions. The game moves on only while a command runs frames, so input is followed by
 * a frame in which the game can see it. Check results go through Report; a failed check lets the
 * script go on, while a ScriptError ends it.
 */
#include "app/script/Runner.h"

#include <array>
#include <climits>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/script/Targets.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundManager.h"
#include "engine/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/AdNetworks.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/PurchasingService.h"
#include "platform/RemoteConfigService.h"
#include "platform/SettingsStore.h"
#include "platform/UrlOpener.h"
#include "platform/WallClock.h"
#include "toolkit/Keyboard.h"
#include "toolkit/KeyboardKeys.h"
#include "toolkit/NumberKeyboard.h"
#include "toolkit/Toucher.h"
#include "shell/LevelOutcome.h"
#include "shell/PlayerPrefsManager.h"
#include "characters/CharacterTypes.h"
#include "engine/NumberText.h"

namespace playscript {
namespace {

// The DEFAULT values apply when a command gives no duration of its own.
constexpr double DEFAULT_DRAG_SECONDS = 3.0;
constexpr double DEFAULT_UNTIL_SECONDS = 10.0;
constexpr double DEFAULT_SWIPE_SECONDS = 0.2;
constexpr double DEFAULT_PINCH_SECONDS = 0.3;
constexpr double DEFAULT_ROTATE_SECONDS = 0.5;
constexpr double DEFAULT_SHAKE_SECONDS = 0.5;
constexpr float DRAG_STEP_UNITS = 0.2f;     // finger travel per frame while dragging
// World units between the two fingers when a pinch begins; each starts half of this from the
// centre.
constexpr float PINCH_START_DISTANCE = 1.0f;
constexpr int TOUCH_FRAMES_FOR_CONTACT = 3;  // overlap frames that count as touching without a body
// How near, in world units, a piece dragged to a point must come to count as arrived.
constexpr float REACHED_EPSILON = 0.05f;
// Allowed difference on each axis when a scale is compared.
constexpr float SCALE_EPSILON = 0.01f;

// Uses the stream's default of six significant digits. The text is only for reports; comparisons
// work on the numbers themselves.
std::string Format(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string Format(engine::Vector2 p) { return Format(p.x) + "," + Format(p.y); }

// `*` stands for any text, everything else for itself.
bool GlobMatch(const std::string& pattern, const std::string& text) {
    // `star` is the latest asterisk and `mark` the place in the text where its share ends. On a
    // mismatch that asterisk takes one more character and matching resumes behind it. For "a*c"
    // against "abcc", the asterisk first takes "b", the pattern runs out with one "c" left, so it
    // takes "bc" and the last "c" matches.
    size_t p = 0, t = 0, star = std::string::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Asterisks left over match nothing and were skipped above; any other remainder means the text
    // ended too soon.
    return p == pattern.size();
}

// The characters of a UTF-8 text, each as its whole byte sequence.
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the length: 0xC3 starts two bytes, 0xE2 three. A
        // byte that can start no sequence counts as one, so the loop moves on, and substr shortens
        // a sequence cut off at the end of the text.
        size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The text a key or button shows: its own label, else the first in its active children.
std::string LabelOf(engine::GameObject& o) {
    // A Toucher's character takes precedence over a text label. An object with no label gives an
    // empty string, which equals no character from CodePoints, so `type` does not pick it.
    if (auto* key = o.GetComponent<Toucher>()) return KeyboardKeys::KeyCharacter(*key);
    engine::TextLabel* label = o.GetComponent<engine::TextLabel>();
    if (!label) label = o.GetComponentInChildren<engine::TextLabel>(false);
    return label ? label->Text() : std::string();
}

// Sends the application's pause or resume to every live component, as the platform does.
void SendApplicationPause(bool paused) {
    // A handler may destroy objects or load a scene, so the components are gathered first, and
    // each reference is tested again just before its call.
    std::vector<engine::Ref<engine::Component>> all;
    auto collect = [&](engine::Scene& s) {
        s.ForEachObject([&](engine::GameObject& o) {
            if (!o.ActiveInHierarchy()) return;
            for (auto& c : o.Components())
                if (c->Alive() && c->Enabled()) all.emplace_back(c.get());
        });
    };
    collect(engine::SceneManager::ActiveScene());
    collect(engine::SceneManager::PersistentScene());
    for (auto& c : all) {
        if (!c) continue;
        // One component's exception is logged and the rest still get the call.
        try {
            c->OnApplicationPause(paused);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("OnApplicationPause: ") + e.what());
        }
    }
}

// State of one script run: the tally, the outcome of the current scene, the place of each finger
// and the resting tilt. Its listeners hold `this`, so they must not outlive it.
class Runner {
public:
    Runner(std::ostream& out, std::ostream& err) : _out(out), _err(err) {
        _sceneListener = engine::SceneManager::SceneLoaded().Add([this](engine::Scene&) { OnSceneLoaded(); });
        // An outcome counts only if it names the active scene, so one reported for another scene
        // does not mark the current level as won or failed.
        _outcomeListener = LevelOutcomeEvents::Started().Add([this](LevelOutcome o, const std::string& scene) {
            if (scene != engine::SceneManager::ActiveSceneName()) return;
            (o == LevelOutcome::Win ? _won : _failed) = true;
        });
        // Baselines for `event` and `url` conditions: what was sent or opened before the script
        // began does not count.
        _startSeconds = engine::Time::realtimeSinceStartup;
        _urlsAtStart = platform::UrlOpener::OpenedUrls().size();
        // A scene may already be loaded when the script starts, and the listener was not there to
        // hear of it, so its tags are indexed here.
        OnSceneLoaded();
    }
    // Without the removal, the next scene load or level outcome would call into a destroyed
    // Runner.
    ~Runner() {
        engine::SceneManager::SceneLoaded().Remove(_sceneListener);
        LevelOutcomeEvents::Started().Remove(_outcomeListener);
    }

    // Returns 2 after a script error, else 1 if a check failed, else 0. The tally is printed in
    // each of these cases, after a script error with the counts reached so far.
    int Run(const std::vector<Command>& commands) {
        int status = 0;
        try {
            for (const Command& c : commands) Execute(c);
        } catch (const ScriptError& e) {
            _err << "zerbin4: script error: " << e.what() << "\n";
            status = 2;
        }
        _out << _passed << " passed, " << _failedChecks << " failed" << std::endl;
        if (status == 2) return 2;
        return _failedChecks > 0 ? 1 : 0;
    }

private:
    // An outcome belongs to the scene it happened in. Clearing both flags keeps a win in one level
    // from satisfying `expect win` in the next. The tag index is rebuilt because it describes the
    // scene that was loaded before.
    void OnSceneLoaded() {
        _won = false;
        _failed = false;
        _resolver.IndexTags();
    }

    double FrameSeconds() const { return engine::Loop::FrameLength(); }
    double Seconds(const std::optional<Duration>& d, double fallback) const {
        return d ? d->Seconds(FrameSeconds()) : fallback;
    }
    // Rounds up to whole frames, so 0.2 s at 16.667 ms gives 12. The small subtraction keeps
    // rounding noise from adding a frame: a quotient of 3.0000000001 gives 3, not 4. The minimum
    // of 1 matters to the gestures, which divide by this count.
    static int FramesFor(double seconds) {
        return std::max(1, static_cast<int>(std::ceil(seconds / engine::Loop::FrameLength() - 1e-9)));
    }
    static void Frame() { engine::Loop::Step(); }

    // Scripts speak in world units and the injector takes screen positions, so finger input passes
    // through here. The point is taken at z 0.
    static engine::Vector2 ToScreen(engine::Vector2 world) {
        engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }

    // `saw` is printed only for a failure. Flushing puts each result out before the next command
    // runs, so the output shows how far a run got.
    void Report(const Command& c, const std::string& what, bool ok, const std::string& saw) {
        if (ok) {
            ++_passed;
            _out << "ok " << c.line << ": " << what << "\n";
        } else {
            ++_failedChecks;
            _out << "FAIL " << c.line << ": " << what << " (saw " << saw << ")\n";
        }
        _out.flush();
    }

    // Input lands only on the visible screen: a point the camera does not show is a failed
    // check naming it (a player could not touch it).
    bool Visible(const Command& c, engine::Vector2 world) {
        // The screen's edges count as visible. The failure is reported here, so a caller that gets
        // false must simply give up; a second Report would count the same failure twice.
        engine::Vector2 s = ToScreen(world);
        bool on = s.x >= 0 && s.y >= 0 && s.x <= static_cast<float>(engine::Screen::width) &&
                  s.y <= static_cast<float>(engine::Screen::height);
        if (!on) Report(c, c.text, false, "point " + Format(world) + " outside the visible screen");
        return on;
    }
    // Gestures call this before the finger goes down, so one that would leave the screen injects
    // no input at all. It stops at the first hidden point, which keeps it to a single failed
    // check.
    bool AllVisible(const Command& c, const std::vector<engine::Vector2>& points) {
        for (auto p : points)
            if (!Visible(c, p)) return false;
        return true;
    }

    // Keeps the world point as well as injecting it, because `finger moveby` adds its offset to
    // the last point. The index must be 0 to 9, the size of `_fingers`.
    void FingerDown(int finger, engine::Vector2 world) {
        _fingers[static_cast<size_t>(finger)] = world;
        engine::InputInjector::FingerDown(finger, ToScreen(world));
    }
    void FingerMove(int finger, engine::Vector2 world) {
        _fingers[static_cast<size_t>(finger)] = world;
        engine::InputInjector::FingerMove(finger, ToScreen(world));
    }

    // ---- conditions ---------------------------------------------------------------------

    bool Holds(const Condition& c, int line, std::string& saw) const {
        using K = Condition::Kind;
        // Each condition fills `saw` with what was found, whether or not it holds, since a
        // surrounding `not` may turn success into failure. A target that cannot be resolved leaves
        // by TargetError instead of a result.
        switch (c.kind) {
            case K::Win:
            case K::Fail:
            case K::None: {
                saw = _won ? "win" : _failed ? "fail" : "none";
                if (c.kind == K::Win) return _won;
                if (c.kind == K::Fail) return _failed;
                return !_won && !_failed;
            }
            case K::Scene:
                saw = "scene " + engine::SceneManager::ActiveSceneName();
                return engine::SceneManager::ActiveSceneName() == c.name;
            case K::Active:
            case K::Inactive: {
                // An object that no longer exists satisfies `inactive` and fails `active`, so a
                // script need not know whether the game hides or destroys a piece.
                engine::GameObject* o = _resolver.ResolveOrGone(c.target, line);
                bool active = o && o->ActiveInHierarchy();
                saw = !o ? "gone" : active ? "active" : "inactive";
                return c.kind == K::Active ? active : !active;
            }
            case K::Sound: {
                // On failure the groups that did play since the scene loaded are listed, which
                // shows a misspelt name or a sound from an unexpected group.
                bool played = engine::SoundManager::PlayedSinceSceneLoad(c.name);
                if (!played) {
                    std::string list;
                    for (auto& r : engine::SoundManager::SinceSceneLoad()) list += (list.empty() ? "" : ", ") + r.group;
                    saw = list.empty() ? "no sound" : "sounds " + list;
                } else {
                    saw = "sound " + c.name;
                }
                return played;
            }
            case K::State: {
                engine::GameObject* o = _resolver.Resolve(c.target, line);
                // The animator may sit on the object itself or on a child; the object's own comes
                // first.
                engine::Animator* a = o->GetComponent<engine::Animator>();
                if (!a) a = o->GetComponentInChildren<engine::Animator>(true);
                if (!a) {
                    saw = "no animator";
                    return false;
                }
                saw = "state " + a->CurrentStateName(0);
                // Either test is enough, while the report shows only the name from
                // CurrentStateName.
                return a->IsPlaying(c.name) || a->CurrentStateName(0) == c.name;
            }
            case K::Text: {
                engine::GameObject* o = _resolver.Resolve(c.target, line);
                engine::TextLabel* label = o->GetComponent<engine::TextLabel>();
                if (!label) label = o->GetComponentInChildren<engine::TextLabel>(true);
                if (!label) {
                    saw = "no text label";
                    return false;
                }
                saw = "\"" + label->Text() + "\"";
                // The script may give either the label's full text or the text it currently shows.
                // The report quotes the full one.
                return label->Text() == c.name || label->VisibleText() == c.name;
            }
            case K::Event: {
                // Only events since the script began count. On failure the events of the same name
                // are listed with their contents, so a wrong parameter can be told from an event
                // that was not sent.
                bool sent = platform::AnalyticsRecorder::WasSent(c.name, c.params, _startSeconds);
                if (!sent) {
                    std::string list;
                    for (auto& e : platform::AnalyticsRecorder::AnalyticsEvents())
                        if (e.name == c.name && e.t >= _startSeconds) list += (list.empty() ? "" : "; ") + e.JsonLine();
                    saw = list.empty() ? "no such event" : list;
                } else {
                    saw = "event " + c.name;
                }
                return sent;
            }
            case K::Coins:
                return Number(PlayerPrefsManager::CoinCount(), c.number, "coins ", saw);
            case K::Gems:
                return Number(PlayerPrefsManager::GemCount(), c.number, "gems ", saw);
            case K::Position:
                return Number(PlayerPrefsManager::CurrentLevel(), c.number, "position ", saw);
            case K::Reached:
                return Number(PlayerPrefsManager::ReachedLevel(), c.number, "reached ", saw);
            case K::Timescale:
                saw = "timescale " + Format(engine::Time::timeScale);
                // Compared with a small tolerance because time scales are fractions.
                return std::fabs(engine::Time::timeScale - c.number) < 1e-6;
            case K::Pref:
                return PrefHolds(c, saw);
            case K::Url: {
                const auto& urls = platform::UrlOpener::OpenedUrls();
                std::string list;
                // Begins at the count taken when the script started and spans scene loads; only
                // the `won` and `failed` flags are per scene. The first link that matches the
                // pattern settles it.
                for (size_t i = _urlsAtStart; i < urls.size(); ++i) {
                    if (GlobMatch(c.name, urls[i])) {
                        saw = "url " + urls[i];
                        return true;
                    }
                    list += (list.empty() ? "" : ", ") + urls[i];
                }
                saw = list.empty() ? "no link opened" : "links " + list;
                return false;
            }
            case K::At: {
                engine::Vector2 p = TargetResolver::PointOf(*_resolver.Resolve(c.target, line));
                saw = "at " + Format(p);
                // A point exactly on the radius still counts as there.
                return engine::Vector2::Distance(p, c.point) <= c.radius;
            }
            case K::Scale: {
                engine::Vector3 s = _resolver.Resolve(c.target, line)->Transform().LocalScale();
                saw = "scale " + Format(engine::Vector2{s.x, s.y});
                // Both x and y must fit; z is not looked at.
                return std::fabs(s.x - c.point.x) <= SCALE_EPSILON && std::fabs(s.y - c.point.y) <= SCALE_EPSILON;
            }
            case K::Not: {
                // `saw` stays the inner condition's text, which for a failed `not` is just what
                // should not have been found.
                bool inner = Holds(c.parts[0], line, saw);
                return !inner;
            }
            case K::And: {
                // Stops at the first part that does not hold and reports that part alone. When all
                // hold, the texts are joined, as in "coins 5; gems 2", for use by a surrounding
                // `not`.
                std::string all;
                for (const Condition& part : c.parts) {
                    std::string one;
                    bool ok = Holds(part, line, one);
                    all += (all.empty() ? "" : "; ") + one;
                    if (!ok) {
                        saw = one;
                        return false;
                    }
                }
                saw = all;
                return true;
            }
        }
        return false;
    }
    // Exact comparison suits the callers here, which pass whole counts and positions; a double
    // holds an int without loss.
    static bool Number(double actual, double expected, const char* what, std::string& saw) {
        saw = what + Format(actual);
        return actual == expected;
    }

    // The type under which the value is stored decides how the script's text is compared. A
    // missing key makes the condition false, so `not` around it holds.
    static bool PrefHolds(const Condition& c, std::string& saw) {
        auto& store = platform::SettingsStore::Current();
        auto type = store.TypeOf(c.name);
        if (!type) {
            saw = "no saved value " + c.name;
            return false;
        }
        switch (*type) {
            case platform::SettingType::Int: {
                int v = store.GetInt(c.name);
                saw = c.name + " " + std::to_string(v);
                int want = 0;
                return engine::ParseNumber(c.value, want) && want == v;
            }
            case platform::SettingType::Float: {
                float v = store.GetFloat(c.name);
                saw = c.name + " " + Format(v);
                float want = 0;
                // The tolerance grows with the stored value: 0.000001 up to a size of 1, but 0.001
                // for a value of 1000, where a float's own steps are coarser.
                return engine::ParseNumber(c.value, want) && std::fabs(want - v) <= 1e-6f * std::max(1.0f, std::fabs(v));
            }
            case platform::SettingType::String: {
                std::string v = store.GetString(c.name);
                saw = c.name + " \"" + v + "\"";
                return v == c.value;
            }
        }
        return false;
    }

    // One evaluation of a check while waiting: a target that does not resolve yet counts as the
    // condition not holding, and the reason is kept for the report.
    bool HoldsWhileWaiting(const Condition& c, int line, std::string& saw) {
        // Only TargetError is turned into "not yet"; a ScriptError that is not a TargetError still
        // ends the wait.
        try {
            return Holds(c, line, saw);
        } catch (const TargetError& e) {
            saw = e.message;
            return false;
        }
    }

    // Runs frames until the condition holds or `seconds` pass; answers whether it held.
    bool Await(const Condition& c, int line, double seconds, std::string& saw) {
        // The deadline is kept in whole microseconds, so 1.5 s becomes 1500000. The condition is
        // tested before the clock, which gives it one try even with zero seconds and a last one
        // after the frame that reaches the deadline.
        std::int64_t end = engine::Loop::RealMicros() + static_cast<std::int64_t>(std::llround(seconds * 1e6));
        for (;;) {
            if (HoldsWhileWaiting(c, line, saw)) return true;
            if (engine::Loop::RealMicros() >= end) return false;
            Frame();
        }
    }

    // Runs frames for `seconds` while the condition stays false; answers whether it did.
    bool StaysFalse(const Condition& c, int line, double seconds, std::string& saw) {
        // Ends early only when the condition comes true. `unresolved` starts afresh each round, so
        // a target missing at first may appear later, but one still missing at the deadline makes
        // the check fail: nothing was there to show the condition false.
        std::int64_t end = engine::Loop::RealMicros() + static_cast<std::int64_t>(std::llround(seconds * 1e6));
        for (;;) {
            bool unresolved = false;
            try {
                if (Holds(c, line, saw)) return false;
            } catch (const TargetError& e) {
                saw = e.message;
                unresolved = true;
            }
            if (engine::Loop::RealMicros() >= end) return !unresolved;
            Frame();
        }
    }

    // ---- commands -----------------------------------------------------------------------

    void Execute(const Command& c) {
        // Runs one command to its end, including the frames it needs. Fields such as `targets`,
        // `numbers` and `duration` are read without a test in the branches that require them, so
        // the parser must have filled them for that verb.
        const std::string& v = c.verb;
        if (v == "start") {
            // Fail runs only if loading returned false; it returns a bool so that it can stand on
            // the right of ||.
            engine::SceneManager::LoadSceneImmediate("Splash") || Fail(c, "the splash scene could not be loaded");
        } else if (v == "load") {
            // An unknown scene name is a mistake in the script and ends it. A known scene that
            // will not load is a failed check, and the script goes on.
            if (!engine::SceneManager::SceneExists(c.word)) throw ScriptError(c.line, "no scene named " + c.word);
            engine::SceneManager::LoadSceneImmediate(c.word) || Fail(c, "scene " + c.word + " could not be loaded");
        } else if (v == "set") {
            Set(c);
        } else if (v == "remote") {
            platform::RemoteConfigService::SetRemoteValue(c.word, c.value);
        } else if (v == "ads") {
            if (c.word == "fill" || c.word == "nofill") {
                platform::AdNetworks::SetFill(c.word == "fill");
            } else {
                // `reward` lets viewers earn the reward and any other word here denies it, for all
                // three networks alike.
                for (auto n : {platform::AdNetwork::Max, platform::AdNetwork::AdMob, platform::AdNetwork::Amazon})
                    platform::AdNetworks::SetViewerEarnsReward(n, c.word == "reward");
            }
        } else if (v == "store") {
            // Both settings are written each time so that an earlier mode does not linger:
            // `pending` after `fail` also clears the failure. `fail` leaves automatic approval on.
            platform::PurchasingService::SetAutoApprove(c.word != "pending");
            platform::PurchasingService::SetPurchaseFailure(
                c.word == "fail" ? std::optional(platform::PurchaseFailureReason::PaymentDeclined) : std::nullopt);
        } else if (v == "clock") {
            // Only the wall clock jumps by this amount; the engine itself advances by the single
            // frame that follows, in which the game can notice the new time.
            platform::WallClock::MoveForward(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(c.duration->Seconds(FrameSeconds()))));
            Frame();
        } else if (v == "app") {
            SendApplicationPause(c.word == "pause");
            Frame();
        } else if (v == "tap") {
            if (c.targets[0].every) {
                // Each element's point is worked out at its own turn, because an earlier tap may
                // have moved it. A point off the screen ends the series.
                Every(c, [&](engine::GameObject& o) { return Tap(c, TargetResolver::PointOf(o)); });
            } else {
                Tap(c, _resolver.PointOf(c.targets[0], c.line));
            }
        } else if (v == "press") {
            engine::Vector2 at = _resolver.PointOf(c.targets[0], c.line);
            if (!Visible(c, at)) return;
            // The finger stays down through the commands that follow until `release` lifts it.
            // Taps and drags use finger 0 too, so they would take over the same finger.
            FingerDown(0, at);
            Frame();
        } else if (v == "release") {
            engine::InputInjector::FingerUp(0);
            Frame();
        } else if (v == "hold") {
            engine::Vector2 at = _resolver.PointOf(c.targets[0], c.line);
            if (!Visible(c, at)) return;
            FingerDown(0, at);
            // RunFor supplies the frames between press and release, so no separate frame is needed
            // after the press.
            engine::Loop::RunFor(c.duration->Seconds(FrameSeconds()));
            engine::InputInjector::FingerUp(0);
            Frame();
        } else if (v == "drag") {
            Drag(c);
        } else if (v == "type") {
            Type(c);
        } else if (v == "swipe") {
            Swipe(c);
        } else if (v == "pinch") {
            Pinch(c);
        } else if (v == "rotate") {
            Rotate(c);
        } else if (v == "finger") {
            if (c.word == "up") {
                engine::InputInjector::FingerUp(c.finger);
            } else {
                // `moveby` counts from the finger's last point: down at 1,1 and then twice by
                // 0.5,0 ends at 2,1. Other words resolve the target to a point.
                engine::Vector2 at = c.word == "moveby" ? _fingers[static_cast<size_t>(c.finger)] + c.targets[0].point
                                                        : _resolver.PointOf(c.targets[0], c.line);
                // Returning here leaves the finger and its remembered point where they were.
                if (!Visible(c, at)) return;
                if (c.word == "down") FingerDown(c.finger, at);
                else FingerMove(c.finger, at);
            }
            Frame();
        } else if (v == "click") {
            if (c.targets[0].every) {
                // A click goes straight to the widget: no finger is injected, the screen bounds
                // are not tested and no frame is run.
                Every(c, [&](engine::GameObject& o) {
                    engine::Click(o);
                    return true;
                });
            } else {
                // A widget that is not interactable ignores the click; the script goes on.
                engine::Click(*_resolver.Resolve(c.targets[0], c.line));
            }
        } else if (v == "orient") {
            using O = engine::DeviceOrientation;
            // Any word other than the three named ones means landscape right.
            O o = c.word == "portrait"        ? O::Portrait
                  : c.word == "upsidedown"    ? O::PortraitUpsideDown
                  : c.word == "landscapeleft" ? O::LandscapeLeft
                                              : O::LandscapeRight;
            engine::InputInjector::SetOrientation(o);
        } else if (v == "tilt") {
            // Remembered because `shake` overrides the acceleration and must put this back.
            _tilt = {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1]), static_cast<float>(c.numbers[2])};
            engine::InputInjector::SetAcceleration(_tilt);
        } else if (v == "shake") {
            int frames = FramesFor(Seconds(c.duration, DEFAULT_SHAKE_SECONDS));
            // The sign flips each frame: x goes 4, -4 while y goes -2, 2, and z keeps the tilt's
            // value. The default half second at 16.667 ms gives 30 frames.
            for (int i = 0; i < frames; ++i) {
                float s = (i % 2 == 0) ? 4.0f : -4.0f;
                engine::InputInjector::SetAcceleration({s, -s * 0.5f, _tilt.z});
                Frame();
            }
            // The tilt returns, and one more frame lets the game read the device at rest.
            engine::InputInjector::SetAcceleration(_tilt);
            Frame();
        } else if (v == "back") {
            engine::InputInjector::PressBack();
            Frame();
            Frame();
        } else if (v == "wait") {
            engine::Loop::RunFor(c.duration->Seconds(FrameSeconds()));
        } else if (v == "until") {
            std::string saw;
            // Only a timeout is reported. A wait that succeeds prints nothing and adds nothing to
            // the tally.
            if (!Await(*c.condition, c.line, Seconds(c.duration, DEFAULT_UNTIL_SECONDS), saw))
                Report(c, c.condition->text, false, saw);
        } else if (v == "expect") {
            std::string saw;
            const Condition& cond = *c.condition;
            bool ok = false;
            // Without a duration the condition is tested once. With one, an outermost `not` must
            // stay true the whole time, so `not win` for 2 s fails the moment a win appears. Any
            // other condition only has to come true within the time, and that includes a `not`
            // inside an `and`.
            if (!c.duration) ok = Holds(cond, c.line, saw);
            else if (cond.kind == Condition::Kind::Not)
                ok = StaysFalse(cond.parts[0], c.line, c.duration->Seconds(FrameSeconds()), saw);
            else ok = Await(cond, c.line, c.duration->Seconds(FrameSeconds()), saw);
            Report(c, cond.text, ok, saw);
        } else if (v == "if") {
            std::string saw;
            // The condition is tested once, without waiting, and is not itself a check: if it does
            // not hold, the command is skipped and the tally is unchanged.
            if (Holds(*c.condition, c.line, saw)) Execute(c.then[0]);
        }
    }

    bool Fail(const Command& c, const std::string& why) {
        Report(c, c.text, false, why);
        return false;
    }

    // Runs `each` on every element of a [*] target in order, skipping those inactive or gone at
    // their turn; stops at the first that answers false.
    void Every(const Command& c, const std::function<bool(engine::GameObject&)>& each) {
        // The action on one element may destroy or hide a later one, so each is reached through
        // its reference at its turn and not through a stored pointer.
        for (const auto& ref : _resolver.Every(c.targets[0], c.line)) {
            engine::GameObject* o = ref.Get();
            if (!o || !o->ActiveInHierarchy()) continue;
            if (!each(*o)) return;
        }
    }

    // The frame between press and release lets the game see the finger down; without it both would
    // fall into one frame. The second frame delivers the release. False means that the point was
    // off the screen and already reported.
    bool Tap(const Command& c, engine::Vector2 at) {
        if (!Visible(c, at)) return false;
        FingerDown(0, at);
        Frame();
        engine::InputInjector::FingerUp(0);
        Frame();
        return true;
    }

    // The keys `type` may press: the keyboard's own keys, else every active tap target and
    // button of the scene.
    std::vector<engine::Ref<engine::GameObject>> TypingKeys(const Command& c) {
        // Held as a plain Component because Keyboard and NumberKeyboard are separate types and
        // only named fields are read from it later.
        engine::Component* keyboard = nullptr;
        if (!c.targets.empty()) {
            engine::GameObject* o = _resolver.Resolve(c.targets[0], c.line);
            keyboard = o->GetComponent<Keyboard>();
            if (!keyboard) keyboard = o->GetComponent<NumberKeyboard>();
            if (!keyboard) throw TargetError(c.line, "target " + c.targets[0].text + " is not a keyboard");
        } else {
            engine::SceneManager::ActiveScene().ForEachObject([&](engine::GameObject& o) {
                // The first active object with an enabled keyboard is taken; once it is found, the
                // remaining objects are passed over.
                if (keyboard || !o.ActiveInHierarchy()) return;
                if (auto* k = o.GetComponent<Keyboard>(); k && k->Enabled()) keyboard = k;
                else if (auto* n = o.GetComponent<NumberKeyboard>(); n && n->Enabled()) keyboard = n;
            });
        }
        std::vector<engine::Ref<engine::GameObject>> keys;
        if (keyboard) {
            // The key fields are found by name, so renaming one in a keyboard class drops its keys
            // from typing without an error. A negative count marks a field holding one object,
            // fetched with index -1; otherwise each element of the list is added. References may
            // be empty, and Type tests for that.
            for (const char* name : {"_keyboardLetters", "_keyboardReset", "_keyboardSubmit"}) {
                engine::FoundField field = engine::FindField(*keyboard, name);
                if (!field) continue;
                int count = field.ops->count(field.field);
                if (count < 0) keys.emplace_back(field.ops->object(field.field, -1));
                for (int i = 0; i < count; ++i) keys.emplace_back(field.ops->object(field.field, i));
            }
            return keys;
        }
        // Inactive objects are collected too; Type filters them when it looks for a key.
        engine::SceneManager::ActiveScene().ForEachObject([&](engine::GameObject& o) {
            if (o.GetComponent<Toucher>() || o.GetComponent<engine::Button>()) keys.emplace_back(&o);
        });
        return keys;
    }

    void Type(const Command& c) {
        // The keys are gathered again for every character, since a press may hide, replace or
        // relabel them. The first active key whose label equals the character is used.
        for (const std::string& ch : CodePoints(c.value)) {
            engine::GameObject* key = nullptr;
            for (const auto& ref : TypingKeys(c)) {
                engine::GameObject* o = ref.Get();
                if (o && o->ActiveInHierarchy() && LabelOf(*o) == ch) {
                    key = o;
                    break;
                }
            }
            // Typing stops here, and the characters before this one remain typed.
            if (!key) {
                Report(c, c.text, false, "no active key shows \"" + ch + "\"");
                return;
            }
            // A Toucher is worked by a real finger tap, which must land on the screen; Tap has
            // then reported any failure itself. A button gets a click and a frame instead, with no
            // test of its position.
            if (key->GetComponent<Toucher>()) {
                if (!Tap(c, TargetResolver::PointOf(*key))) return;
            } else {
                engine::Click(*key);
                Frame();
            }
        }
        // The whole text counts as one check, however many keys were pressed.
        Report(c, c.text, true, "");
    }

    void Set(const Command& c) {
        using Tavio::TavioLibs::Utils::PlayerPrefsExtensions;
        if (c.word == "pref") {
            SetPref(c);
            return;
        }
        if (c.word == "item") {
            SetItem(c);
            return;
        }
        // Past this point the words take a number; `pref` and `item` carry text and have returned
        // already.
        int n = static_cast<int>(c.numbers[0]);
        if (c.word == "coins") {
            // The balance is reached through the game's own add and remove calls by passing the
            // difference: from 30 to 100 adds 70, from 30 to 10 removes 20, and an equal balance
            // calls neither. The difference is taken as long long because two ints can lie further
            // apart than an int holds, and is then capped at INT_MAX.
            int have = PlayerPrefsManager::CoinCount();
            long long change = static_cast<long long>(n) - have;
            if (change > 0) PlayerPrefsManager::AddCoin(static_cast<int>(std::min<long long>(change, INT_MAX)));
            else if (change < 0) PlayerPrefsManager::RemoveCoin(static_cast<int>(std::min<long long>(-change, INT_MAX)));
        } else if (c.word == "gems") {
            int have = PlayerPrefsManager::GemCount();
            long long change = static_cast<long long>(n) - have;
            if (change > 0) PlayerPrefsManager::AddGem(static_cast<int>(std::min<long long>(change, INT_MAX)));
            else if (change < 0) PlayerPrefsManager::RemoveGem(static_cast<int>(std::min<long long>(-change, INT_MAX)));
        } else if (c.word == "position") {
            if (n < 1 || n > PlayerPrefsManager::MaxLevel)
                throw ScriptError(c.line, "a play position is 1 to " + std::to_string(PlayerPrefsManager::MaxLevel));
            PlayerPrefsManager::SetCurrentLevel(n);
            // The reached level is raised to the new position but not lowered: with position 40, a
            // reached level of 12 becomes 40 and one of 60 stays.
            if (PlayerPrefsManager::ReachedLevel() < n) {
                PlayerPrefsExtensions::SetToPlayerPrefs<int>(n, PlayerPrefsManager::KEY_REACHEDLEVEL);
                platform::SettingsStore::Current().Save();
            }
        } else if (c.word == "reached") {
            if (n < 1 || n > PlayerPrefsManager::MaxLevel)
                throw ScriptError(c.line, "a play position is 1 to " + std::to_string(PlayerPrefsManager::MaxLevel));
            // Written outright, so this can also lower the reached level. The current position is
            // left alone.
            PlayerPrefsExtensions::SetToPlayerPrefs<int>(n, PlayerPrefsManager::KEY_REACHEDLEVEL);
            platform::SettingsStore::Current().Save();
        } else if (c.word == "language") {
            PlayerPrefsManager::SetCurrentLanguage(static_cast<PlayerPrefsManager::CustomSystemLanguage>(n));
        }
    }

    // A plain saved value, typed as the key already is; a new key takes the type its value reads as.
    static void SetPref(const Command& c) {
        auto& store = platform::SettingsStore::Current();
        int whole = 0;
        float number = 0;
        // The text is read both ways first. A new key tries whole numbers before fractions,
        // because whole text reads as a float too: "3" makes an Int, "3.5" a Float and "abc" a
        // String. An existing Float key given "3" stays a Float. Infinity and NaN do not count as
        // numbers.
        bool isWhole = engine::ParseNumber(c.value, whole);
        bool isNumber = engine::ParseNumber(c.value, number) && std::isfinite(number);
        auto type = store.TypeOf(c.key);
        if (!type) type = isWhole ? platform::SettingType::Int : isNumber ? platform::SettingType::Float
                                                                          : platform::SettingType::String;
        switch (*type) {
            case platform::SettingType::Int:
                // A value that does not fit the key's stored type ends the script, leaving both
                // the value and its type as they were.
                if (!isWhole) throw ScriptError(c.line, "saved value " + c.key + " is a whole number: \"" + c.value + "\"");
                store.SetInt(c.key, whole);
                break;
            case platform::SettingType::Float:
                if (!isNumber) throw ScriptError(c.line, "saved value " + c.key + " is a number: \"" + c.value + "\"");
                store.SetFloat(c.key, number);
                break;
            case platform::SettingType::String:
                store.SetString(c.key, c.value);
                break;
        }
        store.Save();
    }

    static void SetItem(const Command& c) {
        // Names are matched against ToString of each enumerator, so spelling and case must agree
        // exactly. A new character must be added to this list by hand.
        std::optional<Characters> character;
        for (auto each : {Characters::Lily, Characters::DrWorry, Characters::Jenny})
            if (ToString(each) == c.key) character = each;
        std::optional<Categories> category;
        // Walks the enum by number, which relies on the categories having consecutive values with
        // Shirts first and Costumes last.
        for (int i = static_cast<int>(Categories::Shirts); i <= static_cast<int>(Categories::Costumes); ++i)
            if (ToString(static_cast<Categories>(i)) == c.category) category = static_cast<Categories>(i);
        if (!character) throw ScriptError(c.line, "set item: no character \"" + c.key + "\" (Lily, DrWorry, Jenny)");
        if (!category)
            throw ScriptError(c.line, "set item: no category \"" + c.category +
                                          "\" (Shirts, Pants, Shoes, Hats, Hairs, Costumes)");
        // All three parts are checked before anything is saved. The item name is tested only for
        // being present.
        if (c.value.empty()) throw ScriptError(c.line, "set item needs an item name");
        PlayerPrefsManager::SetCurrentItem(*character, *category, c.value);
    }

    // Presses finger 0 at `from` and steers it, a step per frame, so that the dragged piece
    // (following the finger by its own drag rule, offset and speed) heads for `to`; then holds
    // it until `done` holds and releases it the frame after. Answers whether `done` held within
    // `seconds`; a step that would leave the visible screen ends the drag as a failed check.
    enum class DragEnd { Done, TimedOut, OffScreen };
    DragEnd DragFinger(const Command& c, engine::Vector2 from, engine::Vector2 to, double seconds,
                       const std::function<engine::Vector2()>& piecePoint, const std::function<bool()>& done) {
        // Nothing has been pressed yet, so there is no finger to lift on this way out.
        if (!Visible(c, from)) return DragEnd::OffScreen;
        FingerDown(0, from);
        Frame();
        engine::Vector2 finger = from;
        std::int64_t end = engine::Loop::RealMicros() + static_cast<std::int64_t>(std::llround(seconds * 1e6));
        DragEnd result = DragEnd::TimedOut;
        for (;;) {
            // Tested before the deadline and before the first move, so a piece already in place
            // finishes without being steered, and one that arrives on the last frame still counts.
            if (done()) {
                result = DragEnd::Done;
                break;
            }
            if (engine::Loop::RealMicros() >= end) break;
            // The distance is measured from the piece, not the finger, so the finger keeps moving
            // while a slow or offset piece lags behind and may itself pass the destination.
            engine::Vector2 error = to - piecePoint();
            // A step is at most 0.2 units: with the piece 1 unit away the finger moves 0.2, with
            // 0.1 left it moves 0.1. Only a distance above the step is normalized, so a zero
            // vector is not.
            finger = finger + (error.Magnitude() > DRAG_STEP_UNITS ? error.Normalized() * DRAG_STEP_UNITS : error);
            // The finger stays at its last visible point and is still lifted below, so the next
            // command starts with finger 0 up.
            if (!Visible(c, finger)) {
                result = DragEnd::OffScreen;
                break;
            }
            FingerMove(0, finger);
            Frame();
        }
        Frame();  // the entry's handlers run while the finger is still down
        engine::InputInjector::FingerUp(0);
        Frame();
        return result;
    }

    void Drag(const Command& c) {
        engine::GameObject* piece = _resolver.ResolveOrGone(c.targets[0], c.line);
        const std::string& what = c.text;
        // A piece already gone or inactive counts as delivered, and the check passes without any
        // input.
        if (!piece || !piece->ActiveInHierarchy()) {
            Report(c, what, true, "");
            return;
        }
        // The piece may be destroyed during the drag, so from the first frame on it is reached
        // only through this reference.
        engine::Ref<engine::GameObject> ref(piece);
        engine::Vector2 from = TargetResolver::PointOf(*piece);
        double seconds = Seconds(c.duration, DEFAULT_DRAG_SECONDS);
        // A piece that vanishes or is switched off while dragged counts as accepted by the game,
        // which ends the drag as a success.
        auto taken = [ref] { return !ref || !ref->ActiveInHierarchy(); };
        DragEnd end = DragEnd::TimedOut;
        std::string saw;
        if (c.word == "onto" || c.word == "into") {
            engine::GameObject* target = _resolver.Resolve(c.targets[1], c.line);
            engine::Ref<engine::GameObject> tref(target);
            // Read once, before the drag, so the finger heads for where the target stood at the
            // start.
            engine::Vector2 to = TargetResolver::PointOf(*target);
            int overlapFrames = 0;
            bool into = c.word == "into";
            // Stands in with the destination once the piece is gone, which makes the remaining
            // distance zero.
            auto piecePoint = [&] { return ref ? TargetResolver::PointOf(*ref) : to; };
            end = DragFinger(c, from, to, seconds, piecePoint, [&] {
                if (taken()) return true;
                if (!tref) return false;
                auto* b = tref->GetComponent<engine::Collider2D>();
                // `into` asks that the piece's own point lie within the target's collider, so the
                // piece needs no collider. `onto` compares two colliders and cannot succeed if
                // either is missing.
                if (into) return b && b->OverlapPoint(TargetResolver::PointOf(*ref));
                auto* a = ref->GetComponent<engine::Collider2D>();
                if (!a || !b) return false;
                if (a->IsTouching(*b)) return true;
                // This runs once per frame. A reported touch is enough at once, but mere overlap
                // must last three frames in a row; a frame without overlap sets the count back to
                // 0.
                overlapFrames = a->Overlaps(*b) ? overlapFrames + 1 : 0;
                return overlapFrames >= TOUCH_FRAMES_FOR_CONTACT;
            });
            saw = (into ? "not inside; piece at " : "not touching; piece at ") + Point(ref);
        } else {
            // `to` takes the point as it is; otherwise it is an offset from where the piece
            // starts, so a piece at 2,1 moved by 0.5,0 heads for 2.5,1.
            engine::Vector2 to = c.word == "to" ? c.targets[1].point : from + c.targets[1].point;
            auto piecePoint = [&] { return ref ? TargetResolver::PointOf(*ref) : to; };
            end = DragFinger(c, from, to, seconds, piecePoint, [&] {
                return taken() || engine::Vector2::Distance(TargetResolver::PointOf(*ref), to) <= REACHED_EPSILON;
            });
            saw = "piece at " + Point(ref);
        }
        // A drag that left the screen was already reported as failed by Visible.
        if (end != DragEnd::OffScreen) Report(c, what, end == DragEnd::Done, saw);
    }

    static std::string Point(const engine::Ref<engine::GameObject>& o) {
        if (!o) return "gone";
        return Format(TargetResolver::PointOf(*o));
    }

    void Swipe(const Command& c) {
        engine::Vector2 from = _resolver.PointOf(c.targets[0], c.line);
        // The angle is in degrees, with 0 to the right and 90 up; the length is in world units.
        double radians = c.numbers[0] * M_PI / 180.0;
        engine::Vector2 dir{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
        float length = static_cast<float>(c.numbers[1]);
        int frames = FramesFor(Seconds(c.duration, DEFAULT_SWIPE_SECONDS));
        // Testing both ends is enough, since a straight line between two points of a rectangular
        // screen stays on it.
        if (!AllVisible(c, {from, from + dir * length})) return;
        FingerDown(0, from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            // Each point is computed from the start, not from the one before, so rounding does not
            // add up. With length 2 and 12 frames, step 3 lies 0.5 along.
            FingerMove(0, from + dir * (length * static_cast<float>(i) / frames));
            Frame();
        }
        engine::InputInjector::FingerUp(0);
        Frame();
    }

    void Pinch(const Command& c) {
        engine::Vector2 centre = _resolver.PointOf(c.targets[0], c.line);
        float factor = static_cast<float>(c.numbers[0]);
        int frames = FramesFor(Seconds(c.duration, DEFAULT_PINCH_SECONDS));
        // The fingers sit on a horizontal line, to the left (sign -1) and right (sign 1) of the
        // centre, each at half the distance.
        auto at = [&](float distance, float sign) { return centre + engine::Vector2{sign * distance / 2, 0}; };
        float last = PINCH_START_DISTANCE * factor;
        // The first and last places are the extremes, so the points between them need no test.
        if (!AllVisible(c, {at(PINCH_START_DISTANCE, -1), at(PINCH_START_DISTANCE, 1), at(last, -1), at(last, 1)})) return;
        FingerDown(0, at(PINCH_START_DISTANCE, -1));
        FingerDown(1, at(PINCH_START_DISTANCE, 1));
        Frame();
        for (int i = 1; i <= frames; ++i) {
            // Runs evenly from the start distance to `factor` times it. With factor 2 over 18
            // frames, step 9 puts the fingers 1.5 apart. A factor below 1 brings them together.
            float d = PINCH_START_DISTANCE * (1 + (factor - 1) * static_cast<float>(i) / frames);
            FingerMove(0, at(d, -1));
            FingerMove(1, at(d, 1));
            Frame();
        }
        engine::InputInjector::FingerUp(0);
        engine::InputInjector::FingerUp(1);
        Frame();
    }

    void Rotate(const Command& c) {
        engine::GameObject* o = _resolver.Resolve(c.targets[0], c.line);
        engine::Vector2 press = TargetResolver::PointOf(*o);
        // The turn goes around the transform's position, which may differ from the point where the
        // finger presses; the gap between them gives the radius and starting angle.
        engine::Vector3 pivot3 = o->Transform().Position();
        engine::Vector2 pivot{pivot3.x, pivot3.y};
        engine::Vector2 arm = press - pivot;
        float radius = arm.Magnitude();
        double startAngle = radius > 1e-3f ? std::atan2(arm.y, arm.x) : 0.0;
        bool onPivot = radius <= 1e-3f;
        if (onPivot) {
            // A finger on the pivot has no direction: press a little way out on the collider,
            // along angle 0, then move out to the 1-unit circle before turning.
            float reach = 1.0f;
            if (auto* collider = o->GetComponent<engine::Collider2D>()) {
                auto e = collider->Bounds().extents;
                // Nine tenths of the smaller half-size keeps the press within the collider's
                // bounds: half-sizes of 0.5 and 0.3 give 0.27. Larger colliders, or none, give 1.
                reach = std::min(reach, 0.9f * std::min(e.x, e.y));
            }
            press = pivot + engine::Vector2{reach, 0};
            radius = 1.0f;
        }
        double sweep = c.numbers[0] * M_PI / 180.0;
        int frames = FramesFor(Seconds(c.duration, DEFAULT_ROTATE_SECONDS));
        auto around = [&](double a) {
            return pivot + engine::Vector2{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))} * radius;
        };
        // The whole path is built first, so every point can be tested before the finger goes down.
        // Unlike a swipe, an arc may bulge past the screen between its ends.
        std::vector<engine::Vector2> path{press};
        if (onPivot) path.push_back(around(startAngle));
        // Equal angle steps, counterclockwise for a positive sweep: 90 degrees over 30 frames is 3
        // degrees a frame.
        for (int i = 1; i <= frames; ++i) path.push_back(around(startAngle + sweep * i / frames));
        if (!AllVisible(c, path)) return;
        FingerDown(0, path[0]);
        Frame();
        for (size_t i = 1; i < path.size(); ++i) {
            FingerMove(0, path[i]);
            Frame();
        }
        engine::InputInjector::FingerUp(0);
        Frame();
    }

    std::ostream& _out;
    std::ostream& _err;
    TargetResolver _resolver;
    int _passed = 0;
    int _failedChecks = 0;
    // Set by the outcome listener and cleared at each scene load; both may be set if a scene
    // reports both outcomes.
    bool _won = false;
    bool _failed = false;
    double _startSeconds = 0;
    size_t _urlsAtStart = 0;
    // Last world point given for each finger, kept after the finger is lifted.
    std::array<engine::Vector2, 10> _fingers{};
    // Acceleration at rest, used by `shake` until a `tilt` command replaces it.
    engine::Vector3 _tilt{0, 0, -1};
    engine::ListenerId _sceneListener = 0;
    engine::ListenerId _outcomeListener = 0;
};

}  // namespace

// Each call gets a Runner of its own, so the counts and the baselines for events and links start
// afresh.
int RunScript(const std::vector<Command>& commands, std::ostream& out, std::ostream& err) {
    Runner runner(out, err);
    return runner.Run(commands);
}

int RunScriptFile(const std::string& path, std::ostream& out, std::ostream& err) {
    // Binary mode hands the parser the file's bytes without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "zerbin4: cannot read script " << path << "\n";
        // The tally line is printed even when nothing could run, so a reader of the output finds
        // it in this case too.
        out << "0 passed, 0 failed" << std::endl;
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<Command> commands;
    try {
        // The whole script is parsed before any command runs, so a syntax error on the last line
        // means that nothing was executed.
        commands = Parse(ss.str());
    } catch (const ScriptError& e) {
        err << "zerbin4: " << path << ": " << e.what() << "\n";
        out << "0 passed, 0 failed" << std::endl;
        return 2;
    }
    return RunScript(commands, out, err);
}

}  // namespace playscript
