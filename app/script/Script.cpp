#include "app/script/Script.h"

#include "engine/NumberText.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace playscript {
namespace {

bool ParseDouble(const std::string& s, double& out) { return engine::ParseNumber(s, out); }

bool ParseInt(const std::string& s, int& out) { return !s.empty() && s[0] != '+' && engine::ParseNumber(s, out); }

std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') quoted = !quoted;
        if (c != '#' || quoted) continue;
        bool atEnd = i + 1 >= line.size();
        if (atEnd || line[i + 1] == ' ' || line[i + 1] == '\t') return line.substr(0, i);
    }
    return line;
}

std::vector<std::string> Tokenize(const std::string& line, int lineNo) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::string tok;
        if (line[i] == '"') {
            // A quoted text: "..." with \" and \\ escapes; kept with its quotes.
            tok += '"';
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    tok += line[i++];
                    continue;
                }
                if (c == '"') {
                    closed = true;
                    break;
                }
                tok += c;
            }
            if (!closed) throw ScriptError(lineNo, "unterminated text");
            tok += '"';
        } else {
            // A bare token; a quote inside it (K="two words") runs to its closing quote.
            bool quoted = false;
            while (i < line.size() && (quoted || !std::isspace(static_cast<unsigned char>(line[i])))) {
                if (line[i] == '"') quoted = !quoted;
                tok += line[i++];
            }
            if (quoted) throw ScriptError(lineNo, "unterminated text");
        }
        out.push_back(tok);
    }
    return out;
}

bool IsQuoted(const std::string& t) { return t.size() >= 2 && t.front() == '"' && t.back() == '"'; }

double Number(const std::string& t, int line, const char* what) {
    double v = 0;
    if (!ParseDouble(t, v)) throw ScriptError(line, std::string("bad number for ") + what + ": \"" + t + "\"");
    return v;
}

std::optional<engine::Vector2> ParsePoint(const std::string& t) {
    size_t comma = t.find(',');
    if (comma == std::string::npos || t.find(',', comma + 1) != std::string::npos) return std::nullopt;
    double x = 0, y = 0;
    if (!ParseDouble(t.substr(0, comma), x) || !ParseDouble(t.substr(comma + 1), y)) return std::nullopt;
    return engine::Vector2{static_cast<float>(x), static_cast<float>(y)};
}

// Splits "name[3]" into name and index.
std::pair<std::string, int> Indexed(const std::string& s, int line) {
    size_t open = s.find('[');
    if (open == std::string::npos) return {s, -1};
    if (s.back() != ']') throw ScriptError(line, "bad index in \"" + s + "\"");
    int index = 0;
    if (!ParseInt(s.substr(open + 1, s.size() - open - 2), index) || index < 0)
        throw ScriptError(line, "bad index in \"" + s + "\"");
    return {s.substr(0, open), index};
}

std::vector<std::string> SplitPath(const std::string& s) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s) {
        if (c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

Condition ParseCondition(const std::vector<std::string>& t, size_t from, size_t to, int line) {
    if (from >= to) throw ScriptError(line, "missing condition");
    Condition c;
    const std::string& k = t[from];
    for (size_t i = from; i < to; ++i) c.text += (i > from ? " " : "") + t[i];
    auto need = [&](size_t n) {
        if (to - from != n) throw ScriptError(line, "condition \"" + k + "\" takes " + std::to_string(n - 1) + " argument(s)");
    };
    if (k == "win" || k == "fail" || k == "none") {
        need(1);
        c.kind = k == "win" ? Condition::Kind::Win : k == "fail" ? Condition::Kind::Fail : Condition::Kind::None;
    } else if (k == "scene" || k == "sound") {
        need(2);
        c.kind = k == "scene" ? Condition::Kind::Scene : Condition::Kind::Sound;
        c.name = IsQuoted(t[from + 1]) ? t[from + 1].substr(1, t[from + 1].size() - 2) : t[from + 1];
    } else if (k == "active" || k == "inactive") {
        need(2);
        c.kind = k == "active" ? Condition::Kind::Active : Condition::Kind::Inactive;
        c.target = ParseTarget(t[from + 1], line, false);
    } else if (k == "state") {
        need(3);
        c.kind = Condition::Kind::State;
        c.target = ParseTarget(t[from + 1], line, false);
        c.name = IsQuoted(t[from + 2]) ? t[from + 2].substr(1, t[from + 2].size() - 2) : t[from + 2];
    } else if (k == "text") {
        need(3);
        c.kind = Condition::Kind::Text;
        c.target = ParseTarget(t[from + 1], line, false);
        if (!IsQuoted(t[from + 2])) throw ScriptError(line, "text needs a quoted \"TEXT\"");
        c.name = t[from + 2].substr(1, t[from + 2].size() - 2);
    } else if (k == "event") {
        if (to - from < 2) throw ScriptError(line, "event needs a name");
        c.kind = Condition::Kind::Event;
        c.name = t[from + 1];
        for (size_t i = from + 2; i < to; ++i) {
            std::string p = IsQuoted(t[i]) ? t[i].substr(1, t[i].size() - 2) : t[i];
            size_t eq = p.find('=');
            if (eq == std::string::npos || eq == 0) throw ScriptError(line, "event parameters are K=V, got \"" + t[i] + "\"");
            std::string v = p.substr(eq + 1);
            if (IsQuoted(v)) v = v.substr(1, v.size() - 2);
            c.params.emplace_back(p.substr(0, eq), v);
        }
    } else if (k == "coins" || k == "gems" || k == "position" || k == "reached" || k == "timescale") {
        need(2);
        c.kind = k == "coins"      ? Condition::Kind::Coins
                 : k == "gems"     ? Condition::Kind::Gems
                 : k == "position" ? Condition::Kind::Position
                 : k == "reached"  ? Condition::Kind::Reached
                                   : Condition::Kind::Timescale;
        c.number = Number(t[from + 1], line, k.c_str());
    } else {
        throw ScriptError(line, "unknown condition \"" + k + "\"");
    }
    return c;
}

}  // namespace

double Duration::Seconds(double frameSeconds) const {
    switch (unit) {
        case Unit::Milliseconds: return value / 1000.0;
        case Unit::Seconds: return value;
        case Unit::Frames: return value * frameSeconds;
    }
    return 0;
}

Duration ParseDuration(const std::string& token, int line) {
    Duration d;
    d.text = token;
    std::string number;
    if (token.size() > 2 && token.compare(token.size() - 2, 2, "ms") == 0) {
        d.unit = Duration::Unit::Milliseconds;
        number = token.substr(0, token.size() - 2);
    } else if (token.size() > 1 && token.back() == 's') {
        d.unit = Duration::Unit::Seconds;
        number = token.substr(0, token.size() - 1);
    } else if (token.size() > 1 && token.back() == 'f') {
        d.unit = Duration::Unit::Frames;
        number = token.substr(0, token.size() - 1);
    } else {
        throw ScriptError(line, "bad duration \"" + token + "\" (use 250ms, 1.5s or 12f)");
    }
    if (!ParseDouble(number, d.value) || d.value < 0)
        throw ScriptError(line, "bad duration \"" + token + "\" (use 250ms, 1.5s or 12f)");
    if (d.unit == Duration::Unit::Frames && d.value != static_cast<double>(static_cast<long>(d.value)))
        throw ScriptError(line, "a frame count must be whole: \"" + token + "\"");
    return d;
}

Target ParseTarget(const std::string& token, int line, bool allowPoint) {
    Target t;
    t.text = token;
    if (token.empty()) throw ScriptError(line, "missing target");
    if (token[0] == '@') {
        std::string rest = token.substr(1);
        size_t slash = rest.find('/');
        std::string head = rest.substr(0, slash);
        if (slash != std::string::npos) t.children = SplitPath(rest.substr(slash));
        size_t dot = head.find('.');
        if (dot != std::string::npos) {
            t.kind = Target::Kind::TypeField;
            t.type = head.substr(0, dot);
            head = head.substr(dot + 1);
            if (t.type.empty()) throw ScriptError(line, "bad target \"" + token + "\"");
        } else {
            t.kind = Target::Kind::Field;
        }
        auto [name, index] = Indexed(head, line);
        if (name.empty()) throw ScriptError(line, "bad target \"" + token + "\"");
        t.name = name;
        t.index = index;
        return t;
    }
    if (token[0] == '/') {
        t.kind = Target::Kind::Path;
        t.children = SplitPath(token);
        if (t.children.empty()) throw ScriptError(line, "bad path \"" + token + "\"");
        return t;
    }
    if (token[0] == '#') {
        t.kind = Target::Kind::Tag;
        auto [name, index] = Indexed(token.substr(1), line);
        if (name.empty()) throw ScriptError(line, "bad tag target \"" + token + "\"");
        t.name = name;
        t.index = index < 0 ? 0 : index;
        return t;
    }
    if (allowPoint) {
        if (auto p = ParsePoint(token)) {
            t.kind = Target::Kind::Point;
            t.point = *p;
            return t;
        }
    }
    throw ScriptError(line, "bad target \"" + token + "\" (use @field, @Type.field, /Path, #TAG or X,Y)");
}

std::vector<Command> Parse(const std::string& source) {
    std::vector<Command> out;
    std::istringstream in(source);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string line = StripComment(raw);
        auto t = Tokenize(line, lineNo);
        if (t.empty()) continue;
        Command c;
        c.line = lineNo;
        c.verb = t[0];
        for (size_t i = 0; i < t.size(); ++i) c.text += (i ? " " : "") + t[i];
        const std::string& v = c.verb;
        auto args = t.size() - 1;
        auto need = [&](size_t n) {
            if (args != n) throw ScriptError(lineNo, "\"" + v + "\" takes " + std::to_string(n) + " argument(s)");
        };
        // Splits a trailing "in D" / "within D".
        auto trailing = [&](const char* word, size_t& end) {
            if (end >= 3 && t[end - 2] == word) {
                c.duration = ParseDuration(t[end - 1], lineNo);
                end -= 2;
            }
        };
        size_t end = t.size();
        if (v == "start" || v == "release" || v == "back") {
            need(0);
        } else if (v == "load") {
            need(1);
            c.word = t[1];
        } else if (v == "set") {
            need(2);
            c.word = t[1];
            if (c.word != "coins" && c.word != "gems" && c.word != "position" && c.word != "reached" &&
                c.word != "language")
                throw ScriptError(lineNo, "unknown setting \"" + c.word + "\"");
            double n = Number(t[2], lineNo, c.word.c_str());
            if (n != static_cast<double>(static_cast<long long>(n)))
                throw ScriptError(lineNo, "\"set " + c.word + "\" needs a whole number");
            c.numbers.push_back(n);
        } else if (v == "remote") {
            if (args < 2) throw ScriptError(lineNo, "\"remote\" takes KEY VALUE");
            c.word = t[1];
            std::string value;
            for (size_t i = 2; i < t.size(); ++i) value += (i > 2 ? " " : "") + t[i];
            if (t.size() == 3 && IsQuoted(t[2])) value = t[2].substr(1, t[2].size() - 2);
            c.value = value;
        } else if (v == "ads") {
            need(1);
            if (t[1] != "fill" && t[1] != "nofill") throw ScriptError(lineNo, "ads takes fill or nofill");
            c.word = t[1];
        } else if (v == "tap" || v == "press" || v == "click") {
            need(1);
            c.targets.push_back(ParseTarget(t[1], lineNo, v != "click"));
        } else if (v == "hold") {
            need(2);
            c.targets.push_back(ParseTarget(t[1], lineNo, true));
            c.duration = ParseDuration(t[2], lineNo);
        } else if (v == "drag") {
            trailing("in", end);
            if (end != 4) throw ScriptError(lineNo, "use: drag T onto U | to X,Y | by DX,DY [in D]");
            c.targets.push_back(ParseTarget(t[1], lineNo, false));
            c.word = t[2];
            if (c.word == "onto") {
                c.targets.push_back(ParseTarget(t[3], lineNo, false));
            } else if (c.word == "to" || c.word == "by") {
                auto p = ParsePoint(t[3]);
                if (!p) throw ScriptError(lineNo, "bad point \"" + t[3] + "\"");
                Target pt;
                pt.kind = Target::Kind::Point;
                pt.point = *p;
                pt.text = t[3];
                c.targets.push_back(pt);
            } else {
                throw ScriptError(lineNo, "drag takes onto, to or by");
            }
        } else if (v == "swipe") {
            trailing("in", end);
            if (end < 3 || end > 4) throw ScriptError(lineNo, "use: swipe T ANGLE [LENGTH] [in D]");
            c.targets.push_back(ParseTarget(t[1], lineNo, true));
            c.numbers.push_back(Number(t[2], lineNo, "angle"));
            c.numbers.push_back(end == 4 ? Number(t[3], lineNo, "length") : 2.0);
        } else if (v == "pinch" || v == "rotate") {
            trailing("in", end);
            if (end != 3) throw ScriptError(lineNo, "use: " + v + (v == "pinch" ? " T FACTOR [in D]" : " T DEGREES [in D]"));
            c.targets.push_back(ParseTarget(t[1], lineNo, v == "pinch"));
            c.numbers.push_back(Number(t[2], lineNo, v == "pinch" ? "factor" : "degrees"));
            if (v == "pinch" && !(c.numbers[0] > 0)) throw ScriptError(lineNo, "a pinch factor must be above 0");
        } else if (v == "finger") {
            if (args < 2) throw ScriptError(lineNo, "use: finger N down T | move T | up");
            double n = Number(t[1], lineNo, "finger");
            if (n < 0 || n > 9 || n != static_cast<int>(n)) throw ScriptError(lineNo, "a finger is 0 to 9");
            c.finger = static_cast<int>(n);
            c.word = t[2];
            if (c.word == "down" || c.word == "move") {
                need(3);
                c.targets.push_back(ParseTarget(t[3], lineNo, true));
            } else if (c.word == "up") {
                need(2);
            } else {
                throw ScriptError(lineNo, "finger takes down, move or up");
            }
        } else if (v == "orient") {
            need(1);
            if (t[1] != "portrait" && t[1] != "upsidedown" && t[1] != "landscapeleft" && t[1] != "landscaperight")
                throw ScriptError(lineNo, "orient takes portrait, upsidedown, landscapeleft or landscaperight");
            c.word = t[1];
        } else if (v == "tilt") {
            need(1);
            std::string s = t[1];
            std::vector<std::string> parts;
            std::string cur;
            for (char ch : s) {
                if (ch == ',') {
                    parts.push_back(cur);
                    cur.clear();
                } else {
                    cur += ch;
                }
            }
            parts.push_back(cur);
            if (parts.size() != 3) throw ScriptError(lineNo, "tilt takes X,Y,Z");
            for (auto& p : parts) c.numbers.push_back(Number(p, lineNo, "tilt"));
        } else if (v == "shake") {
            if (args > 1) throw ScriptError(lineNo, "use: shake [D]");
            if (args == 1) c.duration = ParseDuration(t[1], lineNo);
        } else if (v == "wait") {
            need(1);
            c.duration = ParseDuration(t[1], lineNo);
        } else if (v == "until" || v == "expect") {
            trailing("within", end);
            c.condition = ParseCondition(t, 1, end, lineNo);
        } else {
            throw ScriptError(lineNo, "unknown command \"" + v + "\"");
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace playscript
