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
        : std::runtime_error("line " + std::to_string(line) + ": " + message), line(line) {}
    int line;
};

struct Duration {
    enum class Unit { Milliseconds, Seconds, Frames };
    double value = 0;
    Unit unit = Unit::Milliseconds;
    std::string text;
    double Seconds(double frameSeconds) const;
};

struct Target {
    enum class Kind { Field, TypeField, Path, Tag, Point };
    Kind kind = Kind::Path;
    std::string type;                   // TypeField: the component type
    std::string name;                   // Field/TypeField: field name; Tag: the tag
    int index = -1;                     // [i], or -1
    std::vector<std::string> children;  // Field: "/Child/Grandchild" after the field; Path: all parts
    engine::Vector2 point;              // Point
    std::string text;                   // as written
};

struct Condition {
    enum class Kind {
        Win, Fail, None, Scene, Active, Inactive, Sound, State, Text, Event,
        Coins, Gems, Position, Reached, Timescale
    };
    Kind kind = Kind::None;
    Target target;
    std::string name;  // scene, sound group, state, event name, text
    std::vector<std::pair<std::string, std::string>> params;
    double number = 0;
    std::string text;  // as written, for the report
};

struct Command {
    int line = 0;
    std::string verb;  // start, load, set, remote, ads, tap, press, release, hold, drag, swipe,
                       // pinch, rotate, finger, click, orient, tilt, shake, back, wait, until,
                       // expect
    std::vector<Target> targets;
    std::optional<Duration> duration;  // hold D, wait D, shake D, `in D`, `within D`
    std::vector<double> numbers;       // set N, swipe ANGLE LENGTH, pinch FACTOR, rotate DEG, tilt X,Y,Z
    std::string word;                  // set KEY, remote KEY, ads fill|nofill, drag onto|to|by,
                                       // finger down|move|up, orient O, load NAME
    std::string value;                 // remote VALUE
    int finger = 0;
    std::optional<Condition> condition;
    std::string text;                  // the line as written (without comment)
};

std::vector<Command> Parse(const std::string& source);
// Parses one duration ("250ms", "1.5s", "12f"); throws ScriptError.
Duration ParseDuration(const std::string& token, int line);
Target ParseTarget(const std::string& token, int line, bool allowPoint);

}  // namespace playscript
