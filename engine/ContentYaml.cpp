/*
 * Reads a restricted part of YAML quickly and gives up on anything else, so that the caller can
 * use the full parser. PlainText first checks the bytes, SplitLines then records the lines that
 * hold content, and a recursive descent builds the tree from their indentation. Block methods work
 * on whole lines and share _cur, the next unread line; flow methods carry their own line and
 * position by reference. Wherever the text leaves the subset a Decline is thrown, so a result is
 * either complete or absent.
 */
#include "engine/ContentYaml.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

// Thrown inside the reader when the text leaves the subset; never escapes ParseYamlSubset.
struct Decline {};

constexpr int MAX_DEPTH = 64;  // deeper documents go to yaml-cpp, whose path reports them

// Both offsets index the whole text. The range may still hold trailing spaces or a comment, and
// number counts the dropped lines too.
struct Line {
    std::size_t begin;  // first character after the indentation
    std::size_t end;    // end of the line, without its '\n'
    int indent;
    int number;  // 1-based
};

// Meant for unquoted text only: a quoted "null" stays a string.
bool IsNullPlain(std::string_view s) {
    return s == "~" || s == "null" || s == "Null" || s == "NULL";
}

bool IsAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Rejects what the reader does not handle byte for byte as yaml-cpp does: carriage returns,
// control characters, malformed UTF-8, and the characters YAML treats as breaks or marks.
bool PlainText(std::string_view t) {
    const auto* s = reinterpret_cast<const unsigned char*>(t.data());
    std::size_t n = t.size(), i = 0;
    while (i < n) {
        unsigned char c = s[i];
        if (c < 0x80) {
            if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) return false;
            ++i;
            continue;
        }
        // The lead byte gives the length. 0x80 to 0xBF are continuation bytes and 0xC0 and 0xC1
        // could only begin overlong forms, so they get 0 and are refused.
        int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (len == 0 || c > 0xF4 || i + static_cast<std::size_t>(len) > n) return false;
        // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4. For C3 A9 this gives 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        std::uint32_t cp = c & (0x3F >> (len - 1));
        for (int k = 1; k < len; ++k) {
            unsigned char cc = s[i + static_cast<std::size_t>(k)];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Refuses overlong forms, such as E0 80 80, which would decode to 0, and values past the
        // last code point.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp == 0x85 || cp == 0x2028 || cp == 0x2029 ||
            cp == 0xFEFF)
            return false;
        i += static_cast<std::size_t>(len);
    }
    return true;
}

// The inverse of the decoding in PlainText: 0xE9 becomes C3 A9. It checks nothing, so the caller
// must rule out surrogates and values above 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp <= 0x7F) {
        out += static_cast<char>(cp);
    } else if (cp <= 0x7FF) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0xFFFF) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Recursive descent over the recorded lines. A block method returns with _cur at the first line it
// did not use, and its caller decides from that line's indentation whether to go on. An instance
// reads one text once, since its lines and _cur are not reset.
class Reader {
public:
    explicit Reader(std::string_view text) : _t(text) {}

    ContentValue Read() {
        // After this check the scanners can go byte by byte: the characters they look for are
        // ASCII and never occur inside a multi-byte sequence.
        if (!PlainText(_t)) throw Decline{};
        SplitLines();
        if (_lines.empty()) throw Decline{};  // empty documents: rare, and yaml-cpp marks them oddly
        const Line& first = _lines[0];
        // A parent column of -1 lets a flow collection at the root continue on lines that start at
        // column 0.
        ContentValue root = Node(0, first.begin, -1, 0);
        // Lines left over mean that the root ended early, for example a plain scalar that runs on
        // to a second line.
        if (_cur != _lines.size()) throw Decline{};
        return root;
    }

private:
    std::string_view _t;
    std::vector<Line> _lines;  // lines with content (no blank or comment-only lines)
    std::size_t _cur = 0;      // the first line not yet read
    int _eofLine = 1;

    void SplitLines() {
        std::size_t pos = 0, n = _t.size();
        int number = 1;
        // The bound includes n, so text ending in a line break counts one more, empty line: "a:
        // 1\n" leaves _eofLine at 2.
        while (pos <= n) {
            std::size_t end = _t.find('\n', pos);
            if (end == std::string_view::npos) end = n;
            std::size_t p = pos;
            while (p < end && _t[p] == ' ') ++p;
            // A tab right after the leading spaces is declined even on a blank line, because
            // indentation is counted in spaces alone.
            if (p < end && _t[p] == '\t') throw Decline{};
            if (p < end && _t[p] != '#') {
                // Document markers count only at column 0. Three characters are compared, so a
                // longer word that begins this way is declined too.
                if (p == pos && end - p >= 3 &&
                    (_t.substr(p, 3) == "---" || _t.substr(p, 3) == "..."))
                    throw Decline{};
                // Dropped lines still advance number, so the recorded lines keep their true place.
                _lines.push_back({p, end, static_cast<int>(p - pos), number});
            }
            if (end == n) break;
            pos = end + 1;
            ++number;
        }
        _eofLine = number;
    }

    int Column(std::size_t li, std::size_t pos) const {
        const Line& l = _lines[li];
        // For the line "  - a: 1" the key a is at column 4, so a following line indented by 4
        // continues its map. Only spaces and dashes come before the positions asked for, so bytes
        // and columns agree.
        return l.indent + static_cast<int>(pos - l.begin);
    }

    std::size_t SkipSpaces(std::size_t p, std::size_t end) const {
        while (p < end && _t[p] == ' ') ++p;
        return p;
    }

    // Nothing but spaces and perhaps a comment from p to the end of the line.
    bool RestEmpty(std::size_t p, std::size_t end) const {
        std::size_t q = SkipSpaces(p, end);
        // A '#' opens a comment only after a space, so a '#' right behind a closing quote makes
        // the line count as not empty.
        return q == end || (_t[q] == '#' && q > 0 && _t[q - 1] == ' ');
    }

    // Needs p < end. The space or line end after the dash is what separates an entry from a scalar
    // such as -5.
    bool SeqEntryAt(std::size_t p, std::size_t end) const {
        return _t[p] == '-' && (p + 1 == end || _t[p + 1] == ' ');
    }

    bool LineIsSeqEntry(std::size_t li) const { return SeqEntryAt(_lines[li].begin, _lines[li].end); }

    // A plain scalar may start here (in either context; the doubtful starts are declined).
    void CheckPlainStart(std::size_t p, std::size_t end) const {
        if (p >= end) throw Decline{};
        char c = _t[p];
        switch (c) {
            case '-':
                // Admits -5, -.5 and -x; a doubled dash is declined.
                if (p + 1 < end && (IsAlnum(_t[p + 1]) || _t[p + 1] == '.')) return;
                throw Decline{};
            case ' ': case '\t': case '?': case ':': case ',': case '[': case ']': case '{':
            case '}': case '#': case '&': case '*': case '!': case '|': case '>': case '\'':
            case '"': case '%': case '@': case '`':
                throw Decline{};
            default:
                return;
        }
    }

    // A block-context plain scalar from p; stops at ": ", a final ':' or " #". Sets `key` when
    // it stopped at a ':' and `p` past the scalar (at the ':').
    std::string_view BlockPlain(std::size_t& p, std::size_t end, bool& key) const {
        CheckPlainStart(p, end);
        std::size_t start = p, i = p;
        key = false;
        while (i < end) {
            char c = _t[i];
            if (c == '\t') throw Decline{};
            // The colon must be followed by a space or the line end, so 12:30 stays one scalar
            // while "a: 1" stops after a.
            if (c == ':' && (i + 1 == end || _t[i + 1] == ' ')) {
                key = true;
                break;
            }
            // Looking one character back is within the scalar, since CheckPlainStart refuses a '#'
            // in first place.
            if (c == '#' && _t[i - 1] == ' ') break;
            ++i;
        }
        std::size_t last = i;
        while (last > start && _t[last - 1] == ' ') --last;
        // p passes the trimmed spaces as well and rests on the ':' or '#', so RestEmpty still
        // finds the space before a comment.
        p = i;
        return _t.substr(start, last - start);
    }

    // A flow-context plain scalar from p; stops at , [ ] { } or ": ".
    std::string_view FlowPlain(std::size_t& p, std::size_t end) const {
        CheckPlainStart(p, end);
        std::size_t start = p, i = p;
        while (i < end) {
            char c = _t[i];
            if (c == ',' || c == '[' || c == ']' || c == '{' || c == '}') break;
            if (c == ':') {
                if (i + 1 < end && _t[i + 1] == ' ') break;
                // Stricter than block context: 12:30 inside brackets is declined.
                throw Decline{};
            }
            if (c == '\t' || c == '#' || c == '?') throw Decline{};
            ++i;
        }
        std::size_t last = i;
        while (last > start && _t[last - 1] == ' ') --last;
        p = i;
        // The scalar may also end with its line. If it runs on to the next, the caller finds
        // neither a comma nor a bracket there and declines.
        return _t.substr(start, last - start);
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // A quoted scalar that closes on its line; p at the opening quote, left past the closing one.
    std::string Quoted(std::size_t& p, std::size_t end) const {
        char q = _t[p++];
        std::string out;
        if (q == '\'') {
            for (;;) {
                // A quote that does not close on its own line is declined, so quoted text never
                // spans lines.
                if (p >= end) throw Decline{};
                char c = _t[p++];
                if (c != '\'') {
                    out += c;
                } else if (p < end && _t[p] == '\'') {
                    out += '\'';
                    ++p;
                } else {
                    return out;
                }
            }
        }
        for (;;) {
            if (p >= end) throw Decline{};
            char c = _t[p++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (p >= end) throw Decline{};
            char e = _t[p++];
            int digits = 0;
            switch (e) {
                case '0': out += '\0'; break;
                case 'a': out += '\a'; break;
                case 'b': out += '\b'; break;
                case 't': case '\t': out += '\t'; break;
                case 'n': out += '\n'; break;
                case 'v': out += '\v'; break;
                case 'f': out += '\f'; break;
                case 'r': out += '\r'; break;
                case 'e': out += '\x1B'; break;
                case ' ': case '"': case '\'': case '\\': case '/': out += e; break;
                // These name a code point in 2, 4 or 8 hexadecimal digits, which are read below
                // the switch.
                case 'x': digits = 2; break;
                case 'u': digits = 4; break;
                case 'U': digits = 8; break;
                default: throw Decline{};
            }
            if (digits == 0) continue;
            // p is at most end here, so the subtraction cannot wrap, and the digits must all be on
            // this line.
            if (end - p < static_cast<std::size_t>(digits)) throw Decline{};
            std::uint32_t cp = 0;
            for (int k = 0; k < digits; ++k) {
                int d = HexDigit(_t[p++]);
                if (d < 0) throw Decline{};
                // Each digit adds four bits: \x41 gives (4 << 4) | 1 = 0x41, the letter A. Eight
                // digits fill the 32 bits exactly.
                cp = (cp << 4) | static_cast<std::uint32_t>(d);
            }
            if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) throw Decline{};
            AppendUtf8(out, cp);
        }
    }

    static ContentValue Scalar(std::string s, int line) {
        ContentValue v;
        v.kind = ContentValue::Kind::Scalar;
        v.scalar = std::move(s);
        v.line = line;
        return v;
    }

    static ContentValue PlainValue(std::string_view s, int line) {
        if (IsNullPlain(s)) {
            // A new ContentValue is already Null, so only the line has to be set.
            ContentValue v;
            v.line = line;
            return v;
        }
        return Scalar(std::string(s), line);
    }

    static void AddEntry(ContentValue& map, std::string key, ContentValue value) {
        // Keys are compared after unquoting, so "a" in quotes and a bare a are duplicates.
        for (auto& [k, v] : map.map)
            if (k == key) throw Decline{};  // yaml-cpp's path reports it
        map.map.emplace_back(std::move(key), std::move(value));
    }

    // Skips spaces, comments and line ends inside a flow collection. Lines it runs on to must be
    // indented past the block node holding the collection (a closing bracket may align with it).
    void FlowSpace(std::size_t& li, std::size_t& p, int col) const {
        // On return p is at a real character of line li, so callers may read _t[p] without a
        // bounds check.
        for (;;) {
            const Line& l = _lines[li];
            p = SkipSpaces(p, l.end);
            if (p < l.end && !(_t[p] == '#' && p > 0 && _t[p - 1] == ' ')) return;
            // Running out of lines means that the collection was never closed.
            if (++li >= _lines.size()) throw Decline{};
            const Line& n = _lines[li];
            char c = _t[n.begin];
            // For a collection held by a map at column 0, further lines need an indent of at least
            // 1, except that one starting with ']' or '}' may be at 0.
            if (n.indent <= col && !(n.indent == col && (c == ']' || c == '}'))) throw Decline{};
            p = n.begin;
        }
    }

    // A flow node from p on line li (a collection, quoted or plain scalar); scalars stay on one
    // line, collections may run over several. Leaves li and p past the node.
    ContentValue FlowNode(std::size_t& li, std::size_t& p, int col, int depth) const {
        if (depth > MAX_DEPTH) throw Decline{};
        // Taken before the descent, because li moves on when a collection spans lines; the value
        // keeps the line where it opened.
        int line = _lines[li].number;
        char c = _t[p];
        if (c == '[') {
            ContentValue v;
            v.kind = ContentValue::Kind::Sequence;
            v.line = line;
            FlowSpace(li, ++p, col);
            if (_t[p] == ']') {
                ++p;
                return v;
            }
            for (;;) {
                // An empty item, as in two commas in a row, is declined here because a comma
                // cannot start a scalar.
                v.items.push_back(FlowNode(li, p, col, depth + 1));
                FlowSpace(li, p, col);
                if (_t[p] == ']') {
                    ++p;
                    return v;
                }
                // Also catches a pair without braces such as [a: b], where the item stops at the
                // colon.
                if (_t[p] != ',') throw Decline{};
                FlowSpace(li, ++p, col);
                if (_t[p] == ']') {  // a trailing comma, which yaml-cpp allows in sequences
                    ++p;
                    return v;
                }
            }
        }
        if (c == '{') {
            ContentValue v;
            v.kind = ContentValue::Kind::Map;
            v.line = line;
            FlowSpace(li, ++p, col);
            if (_t[p] == '}') {
                ++p;
                return v;
            }
            for (;;) {
                // Read again for each entry, since FlowSpace may have moved li to another line.
                std::size_t end = _lines[li].end;
                std::string key;
                if (_t[p] == '"' || _t[p] == '\'') {
                    key = Quoted(p, end);
                } else {
                    std::string_view k = FlowPlain(p, end);
                    if (IsNullPlain(k)) throw Decline{};
                    key = std::string(k);
                }
                                p = SkipSpaces(p, end);
                // The colon needs a space behind it on the same line, so {"a":1} is declined, as
                // is a key without any value.
                if (p + 1 >= end || _t[p] != ':' || _t[p + 1] != ' ') throw Decline{};
                p = SkipSpaces(p + 1, end);
                // The value must start on the line of its key: {a: } and a value on the following
                // line are both declined.
                if (p >= end || _t[p] == ',' || _t[p] == '}' || _t[p] == '#') throw Decline{};
                AddEntry(v, std::move(key), FlowNode(li, p, col, depth + 1));
                FlowSpace(li, p, col);
                if (_t[p] == '}') {
                    ++p;
                    return v;
                }
                if (_t[p] != ',') throw Decline{};
                FlowSpace(li, ++p, col);
                // A comma before the closing brace is declined, unlike the one before a closing
                // bracket above.
                if (_t[p] == '}') throw Decline{};
            }
        }
        std::size_t end = _lines[li].end;
        if (c == '"' || c == '\'') return Scalar(Quoted(p, end), line);
        return PlainValue(FlowPlain(p, end), line);
    }

    // A value that starts on the line of its key or "- " (or alone on its line); `col` is the
    // column of the block node holding it.
    ContentValue InlineValue(std::size_t li, std::size_t p, int col, int depth) {
        if (depth > MAX_DEPTH) throw Decline{};
        ContentValue v;
        char c = _t[p];
        if (c == '[' || c == '{') {
            // li is this method's own copy and moves to the line of the closing bracket, so the
            // checks below and _cur refer to that line.
            v = FlowNode(li, p, col, depth);
        } else if (c == '"' || c == '\'') {
            v = Scalar(Quoted(p, _lines[li].end), _lines[li].number);
        } else {
            bool key = false;
            v = PlainValue(BlockPlain(p, _lines[li].end, key), _lines[li].number);
            // A second key on the line, as in "a: b: c", is declined.
            if (key) throw Decline{};
        }
        if (!RestEmpty(p, _lines[li].end)) throw Decline{};
        _cur = li + 1;
        return v;
    }

    // The null yaml-cpp makes for a missing value: it carries the place of the next token.
    ContentValue EmptyValue(std::size_t next) const {
        ContentValue v;
        v.line = next < _lines.size() ? _lines[next].number : _eofLine;
        return v;
    }

    // The block node starting at p on line li (at the line's indentation, or after "- ").
    ContentValue Node(std::size_t li, std::size_t p, int parentCol, int depth) {
        if (depth > MAX_DEPTH) throw Decline{};
        const Line& l = _lines[li];
        if (SeqEntryAt(p, l.end)) return Sequence(li, p, depth);
        char c = _t[p];
        // A collection used as a key, such as "[a]: b", fails in InlineValue on the text after the
        // bracket.
        if (c == '[' || c == '{') return InlineValue(li, p, parentCol, depth);
        std::size_t q = p;
        if (c == '"' || c == '\'') {
            Quoted(q, l.end);
            q = SkipSpaces(q, l.end);
            if (q < l.end && _t[q] == ':' && (q + 1 == l.end || _t[q + 1] == ' '))
                return Map(li, p, depth);
            return InlineValue(li, p, parentCol, depth);
        }
        bool key = false;
        BlockPlain(q, l.end, key);
        if (key) return Map(li, p, depth);
        return InlineValue(li, p, parentCol, depth);
    }

    ContentValue Sequence(std::size_t li, std::size_t p, int depth) {
        ContentValue v;
        v.kind = ContentValue::Kind::Sequence;
        v.line = _lines[li].number;
        // Fixed by the first dash; later entries must have their dash in the same column.
        int col = Column(li, p);
        for (;;) {
            const Line& l = _lines[li];
            std::size_t q = SkipSpaces(p + 1, l.end);
            // A dash alone on its line takes the deeper lines below as its item, or is null if
            // there are none.
            if (RestEmpty(p + 1, l.end)) {
                std::size_t next = li + 1;
                if (next < _lines.size() && _lines[next].indent > col) {
                    v.items.push_back(Node(next, _lines[next].begin, col, depth + 1));
                } else {
                    v.items.push_back(EmptyValue(next));
                    // EmptyValue does not move _cur, so it is set by hand; otherwise the dash line
                    // would still count as unread.
                    _cur = next;
                }
            } else {
                // The item gets its own column: in "- a: 1" the map is at column 2, so a line
                // indented by 2 adds to it. "- - 1" nests a sequence the same way.
                v.items.push_back(Node(li, q, col, depth + 1));
            }
            if (_cur >= _lines.size()) return v;
            const Line& n = _lines[_cur];
            // A deeper line after a finished item would be the continuation of a multi-line
            // scalar.
            if (n.indent > col) throw Decline{};
            // A line at the same column that is no entry ends the sequence; it can be the next key
            // of a map whose value sits level with its keys.
            if (n.indent < col || !LineIsSeqEntry(_cur)) return v;
            li = _cur;
            p = n.begin;
        }
    }

    ContentValue Map(std::size_t li, std::size_t p, int depth) {
        ContentValue v;
        v.kind = ContentValue::Kind::Map;
        v.line = _lines[li].number;
        // Comes from the first key, which may follow a dash, so it can be larger than the line's
        // indent.
        int col = Column(li, p);
        for (;;) {
            const Line& l = _lines[li];
            std::string key;
            if (_t[p] == '"' || _t[p] == '\'') {
                key = Quoted(p, l.end);
                p = SkipSpaces(p, l.end);
                if (p >= l.end || _t[p] != ':' || (p + 1 < l.end && _t[p + 1] != ' '))
                    throw Decline{};
            } else {
                bool isKey = false;
                std::string_view k = BlockPlain(p, l.end, isKey);
                // Text without a colon where a key is due is declined, and so is an unquoted null
                // as a key.
                if (!isKey || IsNullPlain(k)) throw Decline{};
                key = std::string(k);
            }
            ++p;  // past ':'
            ContentValue value;
            if (RestEmpty(p, l.end)) {
                std::size_t next = li + 1;
                if (next < _lines.size() && _lines[next].indent > col) {
                    value = Node(next, _lines[next].begin, col, depth + 1);
                } else if (next < _lines.size() && _lines[next].indent == col && LineIsSeqEntry(next)) {
                    value = Sequence(next, _lines[next].begin, depth + 1);
                } else {
                    value = EmptyValue(next);
                    _cur = next;
                }
            } else {
                std::size_t q = SkipSpaces(p, l.end);
                // A sequence may not start on the line of its key, as in "a: - 1".
                if (SeqEntryAt(q, l.end)) throw Decline{};
                // InlineValue rather than Node, since a nested block map cannot begin on this
                // line.
                value = InlineValue(li, q, col, depth + 1);
            }
            AddEntry(v, std::move(key), std::move(value));
            if (_cur >= _lines.size()) return v;
            const Line& n = _lines[_cur];
            // Here too a deeper line can only continue the value just read, as in "a: one"
            // followed by an indented "two".
            if (n.indent > col) throw Decline{};
            if (n.indent < col) return v;
            // A sequence that belongs to a key was read with it above, so an entry at this column
            // has no owner.
            if (LineIsSeqEntry(_cur)) throw Decline{};
            li = _cur;
            p = n.begin;
        }
    }
};

}  // namespace

// An empty result means not handled here, which is not the same as invalid. The tree holds its own
// copies of the strings, so the text is needed only during the call. Other exceptions, such as a
// failed allocation, pass through.
std::optional<ContentValue> ParseYamlSubset(std::string_view text) {
    try {
        return Reader(text).Read();
    } catch (const Decline&) {
        return std::nullopt;
    }
}

}  // namespace engine
