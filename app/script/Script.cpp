/*
 * Turns the text of a play script into a list of commands, refusing a malformed script with a
 * ScriptError that carries the line number. Parse takes one line at a time: the comment is cut,
 * the rest is split into tokens, and ParseCommand picks a branch by the first token. That branch
 * checks the argument count and hands tokens to the helpers for targets, durations, points and
 * conditions. Quoted tokens keep their quotes until a branch strips them, so quoted text can still
 * be told from a keyword. The parsers share no mutable state, and an `if` command calls
 * ParseCommand again for the command it guards.
 */
#include "app/script/Script.h"

#include "engine/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace playscript {
namespace {

bool ParseDouble(const std::string& s, double& out) { return engine::ParseNumber(s, out); }

// The explicit test for '+' makes "[+1]" a bad index. Empty text is refused first, which also
// keeps s[0] from being read on an empty string.
bool ParseInt(const std::string& s, int& out) { return !s.empty() && s[0] != '+' && engine::ParseNumber(s, out); }

// A '#' starts a comment only outside quotes and only when a space, a tab or the end of the line
// follows. That keeps tag targets intact: in `tap #Door # open it` the cut falls at the second
// '#', because the first is followed by 'D'.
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

// Returns no tokens for a blank line. Whitespace separates tokens, but a text that opens with a
// quote also ends at its closing quote, so `"a"b` gives two tokens.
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
                // A backslash makes the next character literal, so \" does not close the text and
                // \n gives a plain n, not a line break. A backslash that ends the line has nothing
                // to escape and is kept as it is; the text is then reported as unterminated.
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

// The size test matters for a lone quote character, which is both front and back of itself. It
// counts as unquoted, so Unquoted returns it unchanged.
bool IsQuoted(const std::string& t) { return t.size() >= 2 && t.front() == '"' && t.back() == '"'; }

std::string Unquoted(const std::string& t) { return IsQuoted(t) ? t.substr(1, t.size() - 2) : t; }

// A number the runner can hold: finite, and within float range (points, angles, factors).
double Number(const std::string& t, int line, const char* what) {
    double v = 0;
    if (!ParseDouble(t, v) || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        throw ScriptError(line, std::string("bad number for ") + what + ": \"" + t + "\"");
    return v;
}

// Returns nullopt instead of throwing, so that ParseTarget can try a token as a point and still
// report its own error. Exactly one comma is required: "3,4" gives (3, 4), while "3" and "3,4,5"
// are refused. The limit is checked before the casts to float because a larger double does not
// fit.
std::optional<engine::Vector2> ParsePoint(const std::string& t) {
    size_t comma = t.find(',');
    if (comma == std::string::npos || t.find(',', comma + 1) != std::string::npos) return std::nullopt;
    double x = 0, y = 0;
    if (!ParseDouble(t.substr(0, comma), x) || !ParseDouble(t.substr(comma + 1), y)) return std::nullopt;
    constexpr double LIMIT = std::numeric_limits<float>::max();
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > LIMIT || std::fabs(y) > LIMIT) return std::nullopt;
    return engine::Vector2{static_cast<float>(x), static_cast<float>(y)};
}

engine::Vector2 Point(const std::string& t, int line) {
    auto p = ParsePoint(t);
    if (!p) throw ScriptError(line, "bad point \"" + t + "\" (use X,Y)");
    return *p;
}

Target PointTarget(const std::string& t, int line) {
    Target pt;
    pt.kind = Target::Kind::Point;
    pt.point = Point(t, line);
    pt.text = t;
    return pt;
}

// Splits "name[3]" into name and index; "name[*]" gives EVERY.
constexpr int EVERY = -2;
// Without a bracket the index is -1, which callers read as "no index given". Negative indexes are
// refused, so a script cannot write -1 or -2 and be mistaken for that marker or for EVERY.
// "name[]" fails too, since the text between the brackets is empty.
std::pair<std::string, int> Indexed(const std::string& s, int line) {
    size_t open = s.find('[');
    if (open == std::string::npos) return {s, -1};
    if (s.back() != ']') throw ScriptError(line, "bad index in \"" + s + "\"");
    std::string inside = s.substr(open + 1, s.size() - open - 2);
    if (inside == "*") return {s.substr(0, open), EVERY};
    int index = 0;
    if (!ParseInt(inside, index) || index < 0) throw ScriptError(line, "bad index in \"" + s + "\"");
    return {s.substr(0, open), index};
}

// Empty segments are dropped, so "/A//B/" gives A and B, and "/" alone gives an empty list that
// the caller has to check for.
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

// Joins the half-open range [from, to) with single spaces. The result is rebuilt from tokens, so
// runs of spaces between them shrink to one and escapes in quoted texts are already resolved.
std::string Joined(const std::vector<std::string>& t, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) out += (i > from ? " " : "") + t[i];
    return out;
}

Condition ParseCondition(const std::vector<std::string>& t, size_t from, size_t to, int line);

// Parses the tokens in [from, to) as one condition with no "and" in it. The whole range must be
// used up: each branch checks its token count or consumes the rest, so stray words are an error.
Condition ParseSimpleCondition(const std::vector<std::string>& t, size_t from, size_t to, int line) {
    if (from >= to) throw ScriptError(line, "missing condition");
    Condition c;
    const std::string& k = t[from];
    c.text = Joined(t, from, to);
    // Here n counts the keyword itself, which is why the message reports n - 1. The lambda of the
    // same name in ParseCommand counts only the arguments.
    auto need = [&](size_t n) {
        if (to - from != n) throw ScriptError(line, "condition \"" + k + "\" takes " + std::to_string(n - 1) + " argument(s)");
    };
    if (k == "not") {
        // The operand is parsed by recursion and becomes the single entry in parts, so "not not
        // win" nests two levels. A bare "not" leaves an empty range and ends in the "missing
        // condition" error.
        c.kind = Condition::Kind::Not;
        c.parts.push_back(ParseSimpleCondition(t, from + 1, to, line));
    } else if (k == "win" || k == "fail" || k == "none") {
        need(1);
        c.kind = k == "win" ? Condition::Kind::Win : k == "fail" ? Condition::Kind::Fail : Condition::Kind::None;
    } else if (k == "scene" || k == "sound") {
        need(2);
        c.kind = k == "scene" ? Condition::Kind::Scene : Condition::Kind::Sound;
        c.name = Unquoted(t[from + 1]);
    } else if (k == "active" || k == "inactive") {
        need(2);
        c.kind = k == "active" ? Condition::Kind::Active : Condition::Kind::Inactive;
        c.target = ParseTarget(t[from + 1], line, false);
    } else if (k == "state") {
        need(3);
        c.kind = Condition::Kind::State;
        c.target = ParseTarget(t[from + 1], line, false);
        c.name = Unquoted(t[from + 2]);
    } else if (k == "text") {
        need(3);
        c.kind = Condition::Kind::Text;
        c.target = ParseTarget(t[from + 1], line, false);
        if (!IsQuoted(t[from + 2])) throw ScriptError(line, "text needs a quoted \"TEXT\"");
        c.name = Unquoted(t[from + 2]);
    } else if (k == "event") {
        if (to - from < 2) throw ScriptError(line, "event needs a name");
        c.kind = Condition::Kind::Event;
        c.name = t[from + 1];
        // Parameters are optional. Each is split at its first '=', so the value may contain more
        // of them: "a=b=c" gives a and "b=c". Quotes may surround the whole pair or just the
        // value, hence the two Unquoted calls. "K=" is accepted with an empty value, "=V" is not.
        for (size_t i = from + 2; i < to; ++i) {
            std::string p = Unquoted(t[i]);
            size_t eq = p.find('=');
            if (eq == std::string::npos || eq == 0) throw ScriptError(line, "event parameters are K=V, got \"" + t[i] + "\"");
            c.params.emplace_back(p.substr(0, eq), Unquoted(p.substr(eq + 1)));
        }
    } else if (k == "coins" || k == "gems" || k == "position" || k == "reached" || k == "timescale") {
        need(2);
        c.kind = k == "coins"      ? Condition::Kind::Coins
                 : k == "gems"     ? Condition::Kind::Gems
                 : k == "position" ? Condition::Kind::Position
                 : k == "reached"  ? Condition::Kind::Reached
                                   : Condition::Kind::Timescale;
        c.number = Number(t[from + 1], line, k.c_str());
    } else if (k == "pref") {
        need(3);
        c.kind = Condition::Kind::Pref;
        c.name = Unquoted(t[from + 1]);
        c.value = Unquoted(t[from + 2]);
    } else if (k == "url") {
        need(2);
        c.kind = Condition::Kind::Url;
        c.name = Unquoted(t[from + 1]);
    } else if (k == "at") {
        if (to - from != 3 && !(to - from == 5 && t[from + 3] == "near"))
            throw ScriptError(line, "use: at T X,Y [near R]");
        c.kind = Condition::Kind::At;
        c.target = ParseTarget(t[from + 1], line, false);
        c.point = Point(t[from + 2], line);
        // Only the five-token form sets a radius; without "near" the field keeps its default.
        if (to - from == 5) {
            c.radius = Number(t[from + 4], line, "near");
            if (c.radius < 0) throw ScriptError(line, "a distance cannot be negative: \"" + t[from + 4] + "\"");
        }
    } else if (k == "scale") {
        if (to - from != 3) throw ScriptError(line, "use: scale T X,Y");
        c.kind = Condition::Kind::Scale;
        c.target = ParseTarget(t[from + 1], line, false);
        c.point = Point(t[from + 2], line);
    } else {
        throw ScriptError(line, "unknown condition \"" + k + "\"");
    }
    // ParseTarget accepts [*] on fields and tags, so conditions have to refuse it themselves.
    // Checking after the branches covers each kind that takes a target, and the operand of "not"
    // is checked in its own call.
    if (c.target.every) throw ScriptError(line, "[*] is for tap and click only: " + c.target.text);
    return c;
}

// COND [and COND ...]; `not` binds to the one condition after it.
Condition ParseCondition(const std::vector<std::string>& t, size_t from, size_t to, int line) {
    std::vector<Condition> parts;
    size_t begin = from;
    // The loop runs one step past the last token so that the end of the range closes the final
    // condition just as an "and" would. For `expect win and coins 5` the range is 1 to 5: the
    // "and" at 2 closes [1, 2), and i = 5 closes [3, 5).
    for (size_t i = from; i <= to; ++i) {
        // A quoted "and" still carries its quotes here, so it does not match and can be used as a
        // text to compare.
        if (i < to && t[i] != "and") continue;
        // An empty piece means a leading, trailing or doubled "and". A command with no condition
        // at all also lands here, because begin equals to on the first pass.
        if (i == begin) throw ScriptError(line, "\"and\" needs a condition on each side");
        parts.push_back(ParseSimpleCondition(t, begin, i, line));
        begin = i + 1;
    }
    // A single condition is returned without a wrapper, so an And node has at least two parts.
    if (parts.size() == 1) return std::move(parts[0]);
    Condition c;
    c.kind = Condition::Kind::And;
    c.text = Joined(t, from, to);
    c.parts = std::move(parts);
    return c;
}

}  // namespace

// Only frame counts depend on frameSeconds; the other units ignore it. With a frame length of
// 1/60, "12f" is 0.2 seconds.
double Duration::Seconds(double frameSeconds) const {
    switch (unit) {
        case Unit::Milliseconds: return value / 1000.0;
        case Unit::Seconds: return value;
        case Unit::Frames: return value * frameSeconds;
        case Unit::Hours: return value * 3600.0;
        case Unit::Days: return value * 86400.0;
    }
    return 0;
}

// longForm adds hours and days and refuses frames; ParseCommand uses it for the clock command. The
// other commands take ms, s or f.
Duration ParseDuration(const std::string& token, int line, bool longForm) {
    Duration d;
    d.text = token;
    std::string number;
    const char* use = longForm ? " (use 90s, 25h or 8d)" : " (use 250ms, 1.5s or 12f)";
    // Needs at least one character before the suffix, so "s" alone is not a duration. On a match
    // it fills in both the unit and the number text.
    auto suffix = [&](const char* s, Duration::Unit unit) {
        size_t n = std::char_traits<char>::length(s);
        if (token.size() <= n || token.compare(token.size() - n, n, s) != 0) return false;
        d.unit = unit;
        number = token.substr(0, token.size() - n);
        return true;
    };
    // "ms" has to be tried before "s": "250ms" ends in both, and matching "s" first would leave
    // "250m" as the number. The || chain stops at the first match, so later suffixes cannot
    // overwrite it.
    bool known = suffix("ms", Duration::Unit::Milliseconds) || suffix("s", Duration::Unit::Seconds) ||
                 suffix("f", Duration::Unit::Frames) ||
                 (longForm && (suffix("h", Duration::Unit::Hours) || suffix("d", Duration::Unit::Days)));
    if (!known || !ParseDouble(number, d.value) || !std::isfinite(d.value) || d.value < 0)
        throw ScriptError(line, "bad duration \"" + token + "\"" + use);
    if (d.unit == Duration::Unit::Frames && d.value != std::floor(d.value))
        throw ScriptError(line, "a frame count must be whole: \"" + token + "\"");
    // Seconds(0) turns a frame count into 0, which would pass a limit in seconds, so frames get
    // their own test: a separate maximum in the short form, and outright refusal in the long form.
    bool tooLong = longForm ? d.Seconds(0) > MAX_CLOCK_SECONDS || d.unit == Duration::Unit::Frames
                            : d.unit == Duration::Unit::Frames ? d.value > MAX_FRAMES
                                                               : d.Seconds(0) > MAX_DURATION_SECONDS;
    // The limits in this message are written out by hand, so a change to the MAX constants has to
    // be repeated here.
    if (tooLong)
        throw ScriptError(line, "duration \"" + token + "\" is too long (at most " +
                                    (longForm ? std::string("3650d") : std::string("3600s or 216000f")) + ")");
    return d;
}

// The first character selects the form of target. A point has no marker of its own, so it is tried
// last and only when allowPoint is set; the final error lists X,Y under the same condition.
Target ParseTarget(const std::string& token, int line, bool allowPoint) {
    Target t;
    t.text = token;
    if (token.empty()) throw ScriptError(line, "missing target");
    // EVERY stays inside the parser: callers see the every flag, with index set to -1.
    auto setIndex = [&](int index) {
        t.every = index == EVERY;
        t.index = t.every ? -1 : index;
    };
    if (token[0] == '@') {
        std::string rest = token.substr(1);
        // The child path is cut off before the dot is looked for, so dots in child names are
        // harmless. "@Door.panel[2]/Knob/Top.1" gives type Door with index 0, field panel with
        // index 2, and children Knob and "Top.1".
        size_t slash = rest.find('/');
        std::string head = rest.substr(0, slash);
        if (slash != std::string::npos) t.children = SplitPath(rest.substr(slash));
        size_t dot = head.find('.');
        if (dot != std::string::npos) {
            t.kind = Target::Kind::TypeField;
            auto [type, typeIndex] = Indexed(head.substr(0, dot), line);
            if (type.empty() || typeIndex == EVERY) throw ScriptError(line, "bad target \"" + token + "\"");
            t.type = type;
            // A type without an index means instance 0, whereas a field without one keeps -1, so
            // later code can tell "@list" from "@list[0]".
            t.typeIndex = typeIndex < 0 ? 0 : typeIndex;
            head = head.substr(dot + 1);
        } else {
            t.kind = Target::Kind::Field;
        }
        auto [name, index] = Indexed(head, line);
        if (name.empty()) throw ScriptError(line, "bad target \"" + token + "\"");
        // [*] cannot be combined with a child path; the path needs one particular element to start
        // from.
        if (index == EVERY && !t.children.empty()) throw ScriptError(line, "bad target \"" + token + "\"");
        t.name = name;
        setIndex(index);
        return t;
    }
    if (token[0] == '/') {
        t.kind = Target::Kind::Path;
        t.children = SplitPath(token);
        if (t.children.empty()) throw ScriptError(line, "bad path \"" + token + "\"");
        return t;
    }
    if (token[0] == '#' || token[0] == '%') {
        t.kind = token[0] == '#' ? Target::Kind::Tag : Target::Kind::Name;
        auto [name, index] = Indexed(token.substr(1), line);
        if (name.empty()) throw ScriptError(line, std::string("bad ") + (token[0] == '#' ? "tag" : "name") + " target \"" + token + "\"");
        t.name = name;
        // Tags and names without an index mean the first match, 0. EVERY is also negative and has
        // to be let through, or "#TAG[*]" would turn into "#TAG[0]".
        setIndex(index < 0 && index != EVERY ? 0 : index);
        if (t.kind == Target::Kind::Name && t.every) throw ScriptError(line, "[*] is for @field and #TAG: \"" + token + "\"");
        return t;
    }
    if (token[0] == '=') {
        t.kind = Target::Kind::Method;
        std::string rest = token.substr(1);
        size_t dot = rest.find('.');
        // Exactly one dot is required, with text on both sides: "=Type.", "=.Method" and "=A.B.C"
        // are all refused.
        if (dot == std::string::npos || dot == 0 || dot + 1 >= rest.size() || rest.find('.', dot + 1) != std::string::npos)
            throw ScriptError(line, "bad target \"" + token + "\" (use =Type.Method)");
        t.type = rest.substr(0, dot);
        t.name = rest.substr(dot + 1);
        return t;
    }
    if (allowPoint) {
        if (auto p = ParsePoint(token)) {
            t.kind = Target::Kind::Point;
            t.point = *p;
            return t;
        }
    }
    throw ScriptError(line, "bad target \"" + token + "\" (use @field, @Type.field, /Path, #TAG, %NAME, =Type.Method" +
                                std::string(allowPoint ? " or X,Y)" : ")"));
}

namespace {

// Must list each command that ParseCommand handles. The `if` branch looks for its command only at
// these words, so a verb left out here would work on its own line but not after an `if`.
const char* const VERBS[] = {"start", "load",  "set",  "remote", "ads",  "store", "clock",  "app",
                             "tap",   "press", "release", "hold", "drag", "type",  "swipe",  "pinch",
                             "rotate", "finger", "click", "orient", "tilt", "shake", "back",  "wait",
                             "until", "expect", "if"};

bool IsVerb(const std::string& t) {
    for (const char* v : VERBS)
        if (t == v) return true;
    return false;
}

// A whole number that fits an int.
int WholeNumber(const std::string& t, int line, const std::string& what) {
    // Takes the last word of what for the message, so "set coins" reports a bad number for coins.
    // If there is no space, rfind gives npos, adding 1 wraps to 0, and the whole text is used.
    double n = Number(t, line, what.substr(what.rfind(' ') + 1).c_str());
    if (n != std::floor(n)) throw ScriptError(line, "\"" + what + "\" needs a whole number");
    // The range is tested before the cast because converting a double outside the int range is
    // undefined behaviour.
    if (n < static_cast<double>(std::numeric_limits<int>::min()) || n > static_cast<double>(std::numeric_limits<int>::max()))
        throw ScriptError(line, "\"" + what + "\" is out of range: \"" + t + "\"");
    return static_cast<int>(n);
}

// Needs at least one token. Parse skips empty lines and the `if` branch passes a tail that starts
// with a verb, so t[0] exists in both cases.
Command ParseCommand(const std::vector<std::string>& t, int lineNo) {
    Command c;
    c.line = lineNo;
    c.verb = t[0];
    c.text = Joined(t, 0, t.size());
    const std::string& v = c.verb;
    auto args = t.size() - 1;
    auto need = [&](size_t n) {
        if (args != n) throw ScriptError(lineNo, "\"" + v + "\" takes " + std::to_string(n) + " argument(s)");
    };
    // Splits a trailing "in D" / "within D".
    auto trailing = [&](const char* word, size_t& end) {
        // When the word matches, end moves back by two so that the caller sees the command without
        // its duration. `drag @a to 1,2 in 2s` has six tokens and end becomes 4. If it does not
        // match, end and the default duration are left alone.
        if (end >= 3 && t[end - 2] == word) {
            c.duration = ParseDuration(t[end - 1], lineNo);
            end -= 2;
        }
    };
    // Reads t[i] without a bounds check, so callers run need() first.
    auto word = [&](size_t i, std::initializer_list<const char*> allowed, const std::string& use) {
        for (const char* a : allowed)
            if (t[i] == a) return t[i];
        throw ScriptError(lineNo, use);
    };
    size_t end = t.size();
    if (v == "start" || v == "release" || v == "back") {
        need(0);
    } else if (v == "load") {
        need(1);
        c.word = t[1];
    } else if (v == "set") {
        if (args < 1) throw ScriptError(lineNo, "use: set KEY VALUE");
        c.word = t[1];
        if (c.word == "pref") {
            if (args != 3) throw ScriptError(lineNo, "use: set pref KEY VALUE");
            c.key = Unquoted(t[2]);
            c.value = Unquoted(t[3]);
            if (c.key.empty()) throw ScriptError(lineNo, "set pref needs a key");
        } else if (c.word == "item") {
            if (args != 4) throw ScriptError(lineNo, "use: set item CHARACTER CATEGORY NAME");
            c.key = t[2];
            c.category = t[3];
            c.value = Unquoted(t[4]);
        } else {
            if (c.word != "coins" && c.word != "gems" && c.word != "position" && c.word != "reached" &&
                c.word != "language")
                throw ScriptError(lineNo, "unknown setting \"" + c.word + "\"");
            need(2);
            c.numbers.push_back(WholeNumber(t[2], lineNo, "set " + c.word));
        }
    } else if (v == "remote") {
        if (args < 2) throw ScriptError(lineNo, "\"remote\" takes KEY VALUE");
        c.word = t[1];
        // The value is the rest of the line, so it may contain spaces without being quoted. Only a
        // value that is one quoted token loses its quotes; with several tokens the quotes stay
        // part of the value.
        c.value = Joined(t, 2, t.size());
        if (t.size() == 3 && IsQuoted(t[2])) c.value = Unquoted(t[2]);
    } else if (v == "ads") {
        need(1);
        c.word = word(1, {"fill", "nofill", "reward", "skip"}, "ads takes fill, nofill, reward or skip");
    } else if (v == "store") {
        need(1);
        c.word = word(1, {"approve", "fail", "pending"}, "store takes approve, fail or pending");
    } else if (v == "app") {
        need(1);
        c.word = word(1, {"pause", "resume"}, "app takes pause or resume");
    } else if (v == "clock") {
        need(1);
        // The size test refuses a lone "+", and the sign is cut off before parsing: "+25h" is read
        // as 25h, or 90000 seconds.
        if (t[1].size() < 2 || t[1][0] != '+') throw ScriptError(lineNo, "use: clock +D (90s, 25h, 8d)");
        c.duration = ParseDuration(t[1].substr(1), lineNo, true);
    } else if (v == "tap" || v == "press" || v == "click") {
        need(1);
        c.targets.push_back(ParseTarget(t[1], lineNo, v != "click"));
        if (v == "press" && c.targets[0].every) throw ScriptError(lineNo, "[*] is for tap and click only");
    } else if (v == "hold") {
        need(2);
        c.targets.push_back(ParseTarget(t[1], lineNo, true));
        c.duration = ParseDuration(t[2], lineNo);
    } else if (v == "drag") {
        trailing("in", end);
        if (end != 4) throw ScriptError(lineNo, "use: drag T onto U | into U | to X,Y | by DX,DY [in D]");
        c.targets.push_back(ParseTarget(t[1], lineNo, false));
        c.word = t[2];
        if (c.word == "onto" || c.word == "into") {
            c.targets.push_back(ParseTarget(t[3], lineNo, false));
        } else if (c.word == "to" || c.word == "by") {
            // For "by" the second target holds an offset, not a position, though it is stored as a
            // Point as well; c.word tells the two apart.
            c.targets.push_back(PointTarget(t[3], lineNo));
        } else {
            throw ScriptError(lineNo, "drag takes onto, into, to or by");
        }
    } else if (v == "type") {
        if (args == 1 && IsQuoted(t[1])) {
            c.value = Unquoted(t[1]);
        } else if (args == 2 && IsQuoted(t[2])) {
            c.targets.push_back(ParseTarget(t[1], lineNo, false));
            c.value = Unquoted(t[2]);
        } else {
            throw ScriptError(lineNo, "use: type \"TEXT\" | type T \"TEXT\"");
        }
        if (c.value.empty()) throw ScriptError(lineNo, "type needs a text to type");
    } else if (v == "swipe") {
        trailing("in", end);
        if (end < 3 || end > 4) throw ScriptError(lineNo, "use: swipe T ANGLE [LENGTH] [in D]");
        c.targets.push_back(ParseTarget(t[1], lineNo, true));
        c.numbers.push_back(Number(t[2], lineNo, "angle"));
        // numbers holds angle then length, and a length is stored even when the script gives none.
        // `swipe @a 90 in 1s` shrinks to three tokens, so its length is 2.0.
        c.numbers.push_back(end == 4 ? Number(t[3], lineNo, "length") : 2.0);
    } else if (v == "pinch" || v == "rotate") {
        trailing("in", end);
        if (end != 3) throw ScriptError(lineNo, "use: " + v + (v == "pinch" ? " T FACTOR [in D]" : " T DEGREES [in D]"));
        // Only pinch may be centred on a bare X,Y point; rotate needs a named target.
        c.targets.push_back(ParseTarget(t[1], lineNo, v == "pinch"));
        c.numbers.push_back(Number(t[2], lineNo, v == "pinch" ? "factor" : "degrees"));
        if (v == "pinch" && !(c.numbers[0] > 0)) throw ScriptError(lineNo, "a pinch factor must be above 0");
    } else if (v == "finger") {
        if (args < 2) throw ScriptError(lineNo, "use: finger N down T | move T | move by DX,DY | up");
        double n = Number(t[1], lineNo, "finger");
        if (n < 0 || n > 9 || n != std::floor(n)) throw ScriptError(lineNo, "a finger is 0 to 9");
        c.finger = static_cast<int>(n);
        c.word = t[2];
        // "move by" has to be tested before plain "move", which would reject the extra argument.
        // It gets its own word, "moveby", so an offset is not confused with a target to move to.
        if (c.word == "move" && args == 4 && t[3] == "by") {
            c.word = "moveby";
            c.targets.push_back(PointTarget(t[4], lineNo));
        } else if (c.word == "down" || c.word == "move") {
            need(3);
            c.targets.push_back(ParseTarget(t[3], lineNo, true));
        } else if (c.word == "up") {
            need(2);
        } else {
            throw ScriptError(lineNo, "finger takes down, move or up");
        }
    } else if (v == "orient") {
        need(1);
        c.word = word(1, {"portrait", "upsidedown", "landscapeleft", "landscaperight"},
                      "orient takes portrait, upsidedown, landscapeleft or landscaperight");
    } else if (v == "tilt") {
        need(1);
        std::vector<std::string> parts;
        std::string cur;
        for (char ch : t[1]) {
            if (ch == ',') {
                parts.push_back(cur);
                cur.clear();
            } else {
                cur += ch;
            }
        }
        // The last piece has no comma after it, so it is added here. Empty pieces are kept, unlike
        // in SplitPath, so "1,2," counts as three parts and its empty last one goes to Number.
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
        // The time limit is taken off first; otherwise "within 2s" would be parsed as part of the
        // condition.
        trailing("within", end);
        c.condition = ParseCondition(t, 1, end, lineNo);
    } else if (v == "if") {
        // The condition runs up to the first command word after which the rest parses.
        std::optional<ScriptError> first;
        // A verb can also be an argument of the condition, so each one is tried as the split
        // point. In `if scene start tap @ok` the split at "start" fails because "scene" lacks its
        // name; the split at "tap" works, giving the condition "scene start".
        for (size_t k = 2; k < t.size(); ++k) {
            if (!IsVerb(t[k])) continue;
            try {
                // Both halves are parsed into locals before c is touched, so a failed split leaves
                // nothing behind in the command.
                Condition cond = ParseCondition(t, 1, k, lineNo);
                Command then = ParseCommand(std::vector<std::string>(t.begin() + static_cast<long>(k), t.end()), lineNo);
                c.condition = std::move(cond);
                c.then.push_back(std::move(then));
                break;
            } catch (const ScriptError& e) {
                // If no split works, the error from the earliest one is reported. With no verb on
                // the line there is no error to keep, and the usage text is thrown instead.
                if (!first) first = e;
            }
        }
        if (c.then.empty()) {
            if (first) throw *first;
            throw ScriptError(lineNo, "use: if COND COMMAND");
        }
    } else {
        throw ScriptError(lineNo, "unknown command \"" + v + "\"");
    }
    // Catches [*] for the remaining verbs in one place, including those whose branch does not
    // check it. A command after `if` is checked in its own ParseCommand call.
    if (v != "tap" && v != "click")
        for (const Target& target : c.targets)
            if (target.every) throw ScriptError(lineNo, "[*] is for tap and click only: " + target.text);
    return c;
}

}  // namespace

// Returns the commands in script order, or throws at the first bad line without returning any. An
// empty source gives an empty list.
std::vector<Command> Parse(const std::string& source) {
    std::vector<Command> out;
    std::istringstream in(source);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so reported numbers match the script
        // as the user sees it.
        ++lineNo;
        // Removes the carriage return of CRLF line endings. Left in place, it would follow a '#'
        // at the end of a line and keep StripComment from seeing a comment there.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        auto t = Tokenize(StripComment(raw), lineNo);
        if (t.empty()) continue;
        out.push_back(ParseCommand(t, lineNo));
    }
    return out;
}

}  // namespace playscript
