#pragma once
// The play-script language: one command a line, parsed before anything runs so that a wrong
// script is reported (exit status 2) with its line number before it touches the game.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace playscript {

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), line(line), message(message) {}
    int line;
    std::string message;  // without the line
};

// A target that does not resolve in the scene as it is now (a check `within D` keeps waiting).
class TargetError : public ScriptError {
public:
    using ScriptError::ScriptError;
};

// Durations a script may ask for: at most an hour of run time (216000 frames at 60 per
// second); the wall clock moves by at most ten years.
constexpr double MAX_DURATION_SECONDS = 3600.0;
constexpr double MAX_FRAMES = 216000.0;
constexpr double MAX_CLOCK_SECONDS = 3650.0 * 86400.0;

struct Duration {
    enum class Unit { Milliseconds, Seconds, Frames, Hours, Days };
    double value = 0;
    Unit unit = Unit::Milliseconds;
    std::string text;
    double Seconds(double frameSeconds) const;
};

struct Target {
    enum class Kind { Field, TypeField, Path, Tag, Name, Method, Point };
    Kind kind = Kind::Path;
    std::string type;                   // TypeField, Method: the component type
    std::string name;                   // Field/TypeField: field name; Tag: the tag; Name: the
                                        // object name; Method: the method
    int index = -1;                     // [i], or -1
    int typeIndex = 0;                  // TypeField: @Type[i].name
    bool every = false;                 // [*]: every element (tap and click)
    std::vector<std::string> children;  // Field: "/Child/Grandchild" after the field; Path: all parts
    engine::Vector2 point;              // Point
    std::string text;                   // as written
};

struct Condition {
    enum class Kind {
        Win, Fail, None, Scene, Active, Inactive, Sound, State, Text, Event,
        Coins, Gems, Position, Reached, Timescale, Pref, Url, At, Scale, Not, And
    };
    Kind kind = Kind::None;
    Target target;
    engine::Vector2 point;  // at, scale
    double radius = 0.05;   // at ... near R
    std::vector<Condition> parts;  // not: the one negated; and: each
    std::string name;  // scene, sound group, state, event name, text, pref key, url pattern
    std::vector<std::pair<std::string, std::string>> params;
    std::string value;  // pref VALUE
    double number = 0;
    std::string text;  // as written, for the report
};

struct Command {
    int line = 0;
    std::string verb;  // start, load, set, remote, ads, tap, press, release, hold, drag, swipe,
                       // pinch, rotate, finger, click, orient, tilt, shake, back, wait, until,
                       // expect, type, store, clock, app, if
    std::vector<Target> targets;
    std::optional<Duration> duration;  // hold D, wait D, shake D, `in D`, `within D`
    std::vector<double> numbers;       // set N, swipe ANGLE LENGTH, pinch FACTOR, rotate DEG, tilt X,Y,Z
    std::string word;                  // set KEY, remote KEY, ads/store/app mode, drag
                                       // onto|into|to|by, finger down|move|up|moveby, orient O,
                                       // load NAME
    std::string key;                   // set pref KEY, set item CHARACTER
    std::string category;              // set item CATEGORY
    std::string value;                 // remote VALUE, set pref VALUE, set item NAME, type TEXT
    int finger = 0;
    std::optional<Condition> condition;
    std::vector<Command> then;         // if: the one command
    std::string text;                  // the line as written (without comment)
};

std::vector<Command> Parse(const std::string& source);
// Parses one duration ("250ms", "1.5s", "12f"; with `long` also "25h", "8d"); throws
// ScriptError for a bad one or one above the bound.
Duration ParseDuration(const std::string& token, int line, bool longForm = false);
Target ParseTarget(const std::string& token, int line, bool allowPoint);

}  // namespace playscript
