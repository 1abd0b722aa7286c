#include "app/script/Runner.h"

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
#include "engine/ui/Text.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/AdNetworks.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/SettingsStore.h"
#include "shell/LevelOutcome.h"
#include "state/PlayerPrefsManager.h"

namespace playscript {
namespace {

constexpr double DEFAULT_DRAG_SECONDS = 3.0;
constexpr double DEFAULT_UNTIL_SECONDS = 10.0;
constexpr double DEFAULT_SWIPE_SECONDS = 0.2;
constexpr double DEFAULT_PINCH_SECONDS = 0.3;
constexpr double DEFAULT_ROTATE_SECONDS = 0.5;
constexpr double DEFAULT_SHAKE_SECONDS = 0.5;
constexpr float DRAG_STEP_UNITS = 0.2f;     // finger travel per frame while dragging
constexpr float PINCH_START_DISTANCE = 1.0f;
constexpr int TOUCH_FRAMES_FOR_CONTACT = 3;  // overlap frames that count as touching without a body
constexpr float REACHED_EPSILON = 0.05f;

std::string Format(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

class Runner {
public:
    Runner(std::ostream& out, std::ostream& err) : _out(out), _err(err) {
        _sceneListener = engine::SceneManager::SceneLoaded().Add([this](engine::Scene&) { OnSceneLoaded(); });
        _outcomeListener = LevelOutcomeEvents::Started().Add([this](LevelOutcome o, const std::string& scene) {
            if (scene != engine::SceneManager::ActiveSceneName()) return;
            (o == LevelOutcome::Win ? _won : _failed) = true;
        });
        _startSeconds = engine::Time::realtimeSinceStartup;
        OnSceneLoaded();
    }
    ~Runner() {
        engine::SceneManager::SceneLoaded().Remove(_sceneListener);
        LevelOutcomeEvents::Started().Remove(_outcomeListener);
    }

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
    void OnSceneLoaded() {
        _won = false;
        _failed = false;
        _resolver.IndexTags();
    }

    double FrameSeconds() const { return engine::Loop::FrameLength(); }
    double Seconds(const std::optional<Duration>& d, double fallback) const {
        return d ? d->Seconds(FrameSeconds()) : fallback;
    }
    static int FramesFor(double seconds) {
        return std::max(1, static_cast<int>(std::ceil(seconds / engine::Loop::FrameLength() - 1e-9)));
    }
    static void Frame() { engine::Loop::Step(); }

    static engine::Vector2 ToScreen(engine::Vector2 world) {
        engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    static engine::Vector2 FingerWorld(engine::Vector2 world) { return world; }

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

    // ---- conditions ---------------------------------------------------------------------

    bool Holds(const Condition& c, int line, std::string& saw) const {
        using K = Condition::Kind;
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
                engine::GameObject* o = _resolver.ResolveOrGone(c.target, line);
                bool active = o && o->ActiveInHierarchy();
                saw = !o ? "gone" : active ? "active" : "inactive";
                return c.kind == K::Active ? active : !active;
            }
            case K::Sound: {
                bool played = engine::SoundManager::PlayedSinceSceneLoad(c.name);
                if (!played) {
                    std::string list;
                    for (auto& r : engine::SoundManager::SinceSceneLoad()) list += (list.empty() ? "" : ", ") + r.group;
                    saw = list.empty() ? "no sound" : "sounds " + list;
                }
                return played;
            }
            case K::State: {
                engine::GameObject* o = _resolver.Resolve(c.target, line);
                engine::Animator* a = o->GetComponent<engine::Animator>();
                if (!a) a = o->GetComponentInChildren<engine::Animator>(true);
                if (!a) {
                    saw = "no animator";
                    return false;
                }
                saw = "state " + a->CurrentStateName(0);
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
                return label->Text() == c.name || label->VisibleText() == c.name;
            }
            case K::Event: {
                bool sent = platform::AnalyticsRecorder::WasSent(c.name, c.params, _startSeconds);
                if (!sent) {
                    std::string list;
                    for (auto& e : platform::AnalyticsRecorder::AnalyticsEvents())
                        if (e.name == c.name && e.t >= _startSeconds) list += (list.empty() ? "" : "; ") + e.JsonLine();
                    saw = list.empty() ? "no such event" : list;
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
                return std::fabs(engine::Time::timeScale - c.number) < 1e-6;
        }
        return false;
    }
    static bool Number(double actual, double expected, const char* what, std::string& saw) {
        saw = what + Format(actual);
        return actual == expected;
    }

    // Runs frames until the condition holds or `seconds` pass; answers whether it held.
    bool Await(const Condition& c, int line, double seconds, std::string& saw) {
        std::int64_t end = engine::Loop::RealMicros() + static_cast<std::int64_t>(std::llround(seconds * 1e6));
        for (;;) {
            if (Holds(c, line, saw)) return true;
            if (engine::Loop::RealMicros() >= end) return false;
            Frame();
        }
    }

    // ---- commands -----------------------------------------------------------------------

    void Execute(const Command& c) {
        const std::string& v = c.verb;
        if (v == "start") {
            engine::SceneManager::LoadSceneImmediate("Splash") || Fail(c, "the splash scene could not be loaded");
        } else if (v == "load") {
            if (!engine::SceneManager::SceneExists(c.word)) throw ScriptError(c.line, "no scene named " + c.word);
            engine::SceneManager::LoadSceneImmediate(c.word) || Fail(c, "scene " + c.word + " could not be loaded");
        } else if (v == "set") {
            Set(c);
        } else if (v == "remote") {
            platform::RemoteConfigService::SetRemoteValue(c.word, c.value);
        } else if (v == "ads") {
            platform::AdNetworks::SetFill(c.word == "fill");
        } else if (v == "tap") {
            engine::InputInjector::FingerDown(0, ToScreen(_resolver.PointOf(c.targets[0], c.line)));
            Frame();
            engine::InputInjector::FingerUp(0);
            Frame();
        } else if (v == "press") {
            _fingerAt = _resolver.PointOf(c.targets[0], c.line);
            engine::InputInjector::FingerDown(0, ToScreen(_fingerAt));
            Frame();
        } else if (v == "release") {
            engine::InputInjector::FingerUp(0);
            Frame();
        } else if (v == "hold") {
            engine::InputInjector::FingerDown(0, ToScreen(_resolver.PointOf(c.targets[0], c.line)));
            engine::Loop::RunFor(c.duration->Seconds(FrameSeconds()));
            engine::InputInjector::FingerUp(0);
            Frame();
        } else if (v == "drag") {
            Drag(c);
        } else if (v == "swipe") {
            Swipe(c);
        } else if (v == "pinch") {
            Pinch(c);
        } else if (v == "rotate") {
            Rotate(c);
        } else if (v == "finger") {
            if (c.word == "down") engine::InputInjector::FingerDown(c.finger, ToScreen(_resolver.PointOf(c.targets[0], c.line)));
            else if (c.word == "move") engine::InputInjector::FingerMove(c.finger, ToScreen(_resolver.PointOf(c.targets[0], c.line)));
            else engine::InputInjector::FingerUp(c.finger);
            Frame();
        } else if (v == "click") {
            engine::GameObject* o = _resolver.Resolve(c.targets[0], c.line);
            engine::Click(*o);
        } else if (v == "orient") {
            using O = engine::DeviceOrientation;
            O o = c.word == "portrait"        ? O::Portrait
                  : c.word == "upsidedown"    ? O::PortraitUpsideDown
                  : c.word == "landscapeleft" ? O::LandscapeLeft
                                              : O::LandscapeRight;
            engine::InputInjector::SetOrientation(o);
        } else if (v == "tilt") {
            _tilt = {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1]), static_cast<float>(c.numbers[2])};
            engine::InputInjector::SetAcceleration(_tilt);
        } else if (v == "shake") {
            int frames = FramesFor(Seconds(c.duration, DEFAULT_SHAKE_SECONDS));
            for (int i = 0; i < frames; ++i) {
                float s = (i % 2 == 0) ? 4.0f : -4.0f;
                engine::InputInjector::SetAcceleration({s, -s * 0.5f, _tilt.z});
                Frame();
            }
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
            if (!Await(*c.condition, c.line, Seconds(c.duration, DEFAULT_UNTIL_SECONDS), saw))
                Report(c, c.condition->text, false, saw);
        } else if (v == "expect") {
            std::string saw;
            bool ok = c.duration ? Await(*c.condition, c.line, c.duration->Seconds(FrameSeconds()), saw)
                                 : Holds(*c.condition, c.line, saw);
            Report(c, c.condition->text, ok, saw);
        }
    }

    bool Fail(const Command& c, const std::string& why) {
        Report(c, c.text, false, why);
        return false;
    }

    void Set(const Command& c) {
        int n = static_cast<int>(c.numbers[0]);
        using Tavio::TavioLibs::Utils::PlayerPrefsExtensions;
        if (c.word == "coins") {
            int have = PlayerPrefsManager::CoinCount();
            if (n > have) PlayerPrefsManager::AddCoin(n - have);
            else if (n < have) PlayerPrefsManager::RemoveCoin(have - n);
        } else if (c.word == "gems") {
            int have = PlayerPrefsManager::GemCount();
            if (n > have) PlayerPrefsManager::AddGem(n - have);
            else if (n < have) PlayerPrefsManager::RemoveGem(have - n);
        } else if (c.word == "position") {
            if (n < 1 || n > PlayerPrefsManager::MaxLevel)
                throw ScriptError(c.line, "a play position is 1 to " + std::to_string(PlayerPrefsManager::MaxLevel));
            PlayerPrefsManager::SetCurrentLevel(n);
            if (PlayerPrefsManager::ReachedLevel() < n) {
                PlayerPrefsExtensions::SetToPlayerPrefs<int>(n, PlayerPrefsManager::KEY_REACHEDLEVEL);
                platform::SettingsStore::Current().Save();
            }
        } else if (c.word == "reached") {
            if (n < 1 || n > PlayerPrefsManager::MaxLevel)
                throw ScriptError(c.line, "a play position is 1 to " + std::to_string(PlayerPrefsManager::MaxLevel));
            PlayerPrefsExtensions::SetToPlayerPrefs<int>(n, PlayerPrefsManager::KEY_REACHEDLEVEL);
            platform::SettingsStore::Current().Save();
        } else if (c.word == "language") {
            PlayerPrefsManager::SetCurrentLanguage(static_cast<PlayerPrefsManager::CustomSystemLanguage>(n));
        }
    }

    // Presses finger 0 at `from` and steers it, a step per frame, so that the dragged piece
    // (following the finger by its own drag rule, offset and speed) heads for `to`; then holds
    // it until `done` holds and releases it the frame after. Answers whether `done` held within
    // `seconds`.
    bool DragFinger(engine::Vector2 from, engine::Vector2 to, double seconds,
                    const std::function<engine::Vector2()>& piecePoint, const std::function<bool()>& done) {
        engine::InputInjector::FingerDown(0, ToScreen(from));
        Frame();
        engine::Vector2 finger = from;
        std::int64_t end = engine::Loop::RealMicros() + static_cast<std::int64_t>(std::llround(seconds * 1e6));
        bool ok = false;
        for (;;) {
            if (done()) {
                ok = true;
                break;
            }
            if (engine::Loop::RealMicros() >= end) break;
            engine::Vector2 error = to - piecePoint();
            finger = finger + (error.Magnitude() > DRAG_STEP_UNITS ? error.Normalized() * DRAG_STEP_UNITS : error);
            engine::InputInjector::FingerMove(0, ToScreen(finger));
            Frame();
        }
        Frame();  // the entry's handlers run while the finger is still down
        engine::InputInjector::FingerUp(0);
        Frame();
        return ok;
    }

    void Drag(const Command& c) {
        engine::GameObject* piece = _resolver.ResolveOrGone(c.targets[0], c.line);
        const std::string& what = c.text;
        if (!piece || !piece->ActiveInHierarchy()) {
            Report(c, what, true, "");
            return;
        }
        engine::Ref<engine::GameObject> ref(piece);
        engine::Vector2 from = TargetResolver::PointOf(*piece);
        double seconds = Seconds(c.duration, DEFAULT_DRAG_SECONDS);
        auto taken = [ref] { return !ref || !ref->ActiveInHierarchy(); };
        bool ok = false;
        std::string saw;
        if (c.word == "onto") {
            engine::GameObject* target = _resolver.Resolve(c.targets[1], c.line);
            engine::Ref<engine::GameObject> tref(target);
            engine::Vector2 to = TargetResolver::PointOf(*target);
            int overlapFrames = 0;
            auto piecePoint = [&] { return ref ? TargetResolver::PointOf(*ref) : to; };
            ok = DragFinger(from, to, seconds, piecePoint, [&] {
                if (taken()) return true;
                if (!tref) return false;
                auto* a = ref->GetComponent<engine::Collider2D>();
                auto* b = tref->GetComponent<engine::Collider2D>();
                if (!a || !b) return false;
                if (a->IsTouching(*b)) return true;
                overlapFrames = a->Overlaps(*b) ? overlapFrames + 1 : 0;
                return overlapFrames >= TOUCH_FRAMES_FOR_CONTACT;
            });
            if (!ok) saw = "not touching; piece at " + Point(ref);
        } else {
            engine::Vector2 to = c.word == "to" ? c.targets[1].point : from + c.targets[1].point;
            auto piecePoint = [&] { return ref ? TargetResolver::PointOf(*ref) : to; };
            ok = DragFinger(from, to, seconds, piecePoint, [&] {
                return taken() || engine::Vector2::Distance(TargetResolver::PointOf(*ref), to) <= REACHED_EPSILON;
            });
            if (!ok) saw = "piece at " + Point(ref);
        }
        Report(c, what, ok, saw);
    }

    static std::string Point(const engine::Ref<engine::GameObject>& o) {
        if (!o) return "gone";
        auto p = TargetResolver::PointOf(*o);
        return Format(p.x) + "," + Format(p.y);
    }

    void Swipe(const Command& c) {
        engine::Vector2 from = _resolver.PointOf(c.targets[0], c.line);
        double radians = c.numbers[0] * M_PI / 180.0;
        engine::Vector2 dir{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
        float length = static_cast<float>(c.numbers[1]);
        int frames = FramesFor(Seconds(c.duration, DEFAULT_SWIPE_SECONDS));
        engine::InputInjector::FingerDown(0, ToScreen(from));
        Frame();
        for (int i = 1; i <= frames; ++i) {
            engine::InputInjector::FingerMove(0, ToScreen(from + dir * (length * static_cast<float>(i) / frames)));
            Frame();
        }
        engine::InputInjector::FingerUp(0);
        Frame();
    }

    void Pinch(const Command& c) {
        engine::Vector2 centre = _resolver.PointOf(c.targets[0], c.line);
        float factor = static_cast<float>(c.numbers[0]);
        int frames = FramesFor(Seconds(c.duration, DEFAULT_PINCH_SECONDS));
        auto at = [&](float distance, float sign) { return ToScreen(centre + engine::Vector2{sign * distance / 2, 0}); };
        engine::InputInjector::FingerDown(0, at(PINCH_START_DISTANCE, -1));
        engine::InputInjector::FingerDown(1, at(PINCH_START_DISTANCE, 1));
        Frame();
        for (int i = 1; i <= frames; ++i) {
            float d = PINCH_START_DISTANCE * (1 + (factor - 1) * static_cast<float>(i) / frames);
            engine::InputInjector::FingerMove(0, at(d, -1));
            engine::InputInjector::FingerMove(1, at(d, 1));
            Frame();
        }
        engine::InputInjector::FingerUp(0);
        engine::InputInjector::FingerUp(1);
        Frame();
    }

    void Rotate(const Command& c) {
        engine::GameObject* o = _resolver.Resolve(c.targets[0], c.line);
        engine::Vector2 press = TargetResolver::PointOf(*o);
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
        engine::InputInjector::FingerDown(0, ToScreen(press));
        Frame();
        if (onPivot) {
            engine::InputInjector::FingerMove(0, ToScreen(around(startAngle)));
            Frame();
        }
        for (int i = 1; i <= frames; ++i) {
            engine::InputInjector::FingerMove(0, ToScreen(around(startAngle + sweep * i / frames)));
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
    bool _won = false;
    bool _failed = false;
    double _startSeconds = 0;
    engine::Vector2 _fingerAt;
    engine::Vector3 _tilt{0, 0, -1};
    engine::ListenerId _sceneListener = 0;
    engine::ListenerId _outcomeListener = 0;
};

}  // namespace

int RunScript(const std::vector<Command>& commands, std::ostream& out, std::ostream& err) {
    Runner runner(out, err);
    return runner.Run(commands);
}

int RunScriptFile(const std::string& path, std::ostream& out, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "zerbin4: cannot read script " << path << "\n";
        out << "0 passed, 0 failed" << std::endl;
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<Command> commands;
    try {
        commands = Parse(ss.str());
    } catch (const ScriptError& e) {
        err << "zerbin4: " << path << ": " << e.what() << "\n";
        out << "0 passed, 0 failed" << std::endl;
        return 2;
    }
    return RunScript(commands, out, err);
}

}  // namespace playscript
