// The fast content reader against yaml-cpp: on every content file, on a table of snippets and
// on mutated documents it must build yaml-cpp's tree exactly, or decline.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ContentValue.h"
#include "engine/ContentYaml.h"
#include "engine/Fields.h"
#include "engine/Random.h"

namespace {

using engine::ContentValue;
namespace fs = std::filesystem;

// Empty when equal, else where and how the trees differ.
std::string Diff(const ContentValue& a, const ContentValue& b, const std::string& at = "/") {
    // The checks run from the node itself down to its children, so the first difference is
    // reported at its own path, such as /objects/0/name/ for a key inside a list item. Source
    // lines count as part of the tree.
    if (a.kind != b.kind) return at + ": kind " + std::to_string(int(a.kind)) + " vs " + std::to_string(int(b.kind));
    if (a.line != b.line) return at + ": line " + std::to_string(a.line) + " vs " + std::to_string(b.line);
    if (a.scalar != b.scalar) return at + ": scalar [" + a.scalar + "] vs [" + b.scalar + "]";
    if (a.items.size() != b.items.size()) return at + ": item count";
    for (std::size_t i = 0; i < a.items.size(); ++i)
        if (auto d = Diff(a.items[i], b.items[i], at + std::to_string(i) + "/"); !d.empty()) return d;
    if (a.map.size() != b.map.size()) return at + ": key count";
    // Keys are compared by position, so two maps with the same entries in another order are
    // different.
    for (std::size_t i = 0; i < a.map.size(); ++i) {
        if (a.map[i].first != b.map[i].first) return at + ": key [" + a.map[i].first + "] vs [" + b.map[i].first + "]";
        if (auto d = Diff(a.map[i].second, b.map[i].second, at + a.map[i].first + "/"); !d.empty()) return d;
    }
    return {};
}

// Same means that both readers accepted the text. Declined means the fast reader gave up where
// yaml-cpp did not, and YamlCppError that yaml-cpp rejected the text.
enum class Outcome { Same, Declined, YamlCppError };

// Checks the fast reader against yaml-cpp on one text; a mismatch fails the test.
Outcome Compare(const std::string& text, const std::string& what) {
    auto fast = engine::ParseYamlSubset(text);
    ContentValue slow;
    try {
        slow = engine::ParseContentTextWithYamlCpp(text, what);
    } catch (const engine::ContentError&) {
        // Where yaml-cpp reports an error the fast reader must have declined. EXPECT is used
        // because the fatal ASSERT macros cannot stand in a function that returns a value.
        EXPECT_FALSE(fast.has_value()) << what << ": accepted a document yaml-cpp rejects:\n" << text;
        return Outcome::YamlCppError;
    }
    if (!fast) return Outcome::Declined;
    std::string d = Diff(*fast, slow);
    // A difference is recorded as a test failure here, and Same is returned all the same. Callers
    // that want to stop on a mismatch have to ask HasFailure.
    EXPECT_EQ(d, "") << what << " (fast vs yaml-cpp):\n" << text;
    return Outcome::Same;
}

std::string ReadFile(const fs::path& p) {
    // Binary mode hands both readers the bytes as they are on disk, carriage returns included.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<fs::path> ContentFiles() {
    std::vector<fs::path> files;
    // Two steps up from this source file's path is the tests folder, where the fixtures lie.
    fs::path tests = fs::path(__FILE__).parent_path().parent_path();
    for (fs::path root : {fs::path(ZERBIN_CONTENT_DIR), tests / "fixtures"})
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().extension() == ".yaml") files.push_back(e.path());
    // Directory iteration has no fixed order. The mutation test picks files by index from a seeded
    // generator, so sorting is needed for it to choose the same files again.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ContentParseTest, EveryContentFileTakesTheFastPathAndMatchesYamlCpp) {
    auto files = ContentFiles();
    // A wrong folder would give few or no files and let the loop pass without testing much.
    ASSERT_GT(files.size(), 100u);
    std::vector<std::string> declined;
    for (auto& f : files)
        if (Compare(ReadFile(f), f.string()) != Outcome::Same) declined.push_back(f.string());
    // The message is built only on failure, so front is not called on an empty list.
    EXPECT_TRUE(declined.empty()) << "declined: " << declined.size() << ", first " << declined.front();
}

struct Snippet {
    const char* text;
    bool fast;  // the fast reader must handle it (else either outcome, as long as it's right)
};

// The texts are C strings, so YAML escapes carry a doubled backslash; a real zero byte would cut
// the text short. The row that starts with a byte order mark is split into two literals because
// the a that follows would otherwise be read as another hex digit.
const Snippet kSnippets[] = {
    {"a: 1\nb: two words\nc: -1.5\n", true},
    {"a:\n  b:\n    c: 1\n  d: 2\ne: 3\n", true},
    {"- 1\n- two\n-   three  \n", true},
    {"objects:\n  - name: A\n    tag: T\n  - name: B\n", true},
    {"key:\n- a\n- b\nother: 1\n", true},
    {"- a: 1\n  b:\n  - x\n  - y\n  c: 2\n- d\n", true},
    {"- - a\n  - b\n- - c\n", true},
    {"-\n  a: 1\n-\n- b\n", true},
    {"a: [1, 2, 3]\nb: []\nc: {}\nd: {x: 1, y: [a, b], z: {q: r}}\n", true},
    {"- {a: 1}\n- [x, {y: z}]\n- [ spaced , items ]\n", true},
    {"a: [[1, 2], [3]]\n", true},
    {"a: \"a # not comment\"\nb: 'it''s'\nc: x # comment\nd: x#y\n", true},
    {"a: \"\\\" \\\\ \\n \\t \\u00e9 \\x41 \\U0001F600 \\0 \\a \\b \\v \\f \\r \\e \\/ \\  \\'\"\n", true},
    {"a: \"trailing  \"\nb: '  both  '\nc: \"\"\nd: ''\n", true},
    {"a: \"\\x80\\u0327\\x7f\"\n", true},
    {"name: dis\xcc\xa7lerin\nb: \xe4\xbd\xa0\xe5\xa5\xbd\n", true},
    {"a:\nb:   # nothing\nc: ~\nd: null\ne: Null\nf: NULL\ng: nUll\nh: \"~\"\n", true},
    {"a:\n  # comment\n\nb: 1\nc:\n", true},
    {"a:", true},
    {"- \n- a\n-\n", true},
    {"a: \"tab\there\"\nb: 'x\ty'\n", true},
    {"\"quoted key\": 1\n'single': 2\n", true},
    {"url: http://x.y/z?q=1\nlist: a, b, c\nidx: a[0] {z}\n", true},
    {"# head\n\n  a: 1\n  b: 2\n", true},
    {"a:\n    b: 1\n    c: 2\n", true},
    {"a:\n  value on next line\n", true},
    {"[1, 2]\n", true},
    {"just a scalar\n", true},
    {"a: 'x' # c\nb: [1] # c\n", true},
    {"a :  spaced\n", true},
    {"a: -x\nb: -.5\n", true},
    {"a: [a, b,]\n", true},
    {"a: [\n  1, 2,\n  3,\n]\nb: 1\n", true},
    {"k:\n  a: [1, # one\n\n    \"2\", {x: y}]\n  b: {p: 1,\n    q: [2,\n      3]}\n", true},
    {"- [a,\n  b]\n- c\n", true},
    // Outside the subset, or malformed: declined (yaml-cpp decides).
    {"a: &x 1\nb: *x\n", false},
    {"a: !!str 1\n", false},
    {"a: |\n  text\n", false},
    {"a: >\n  text\n", false},
    {"--- \na: 1\n", false},
    {"a: 1\n...\n", false},
    {"? a\n: b\n", false},
    {"[a]: b\n", false},
    {"a: plain\n  continued\n", false},
    {"a: \"multi\n  line\"\n", false},
    {"a: [x\n  y]\n", false},
    {"a: {x: 1,}\n", false},
    {"a: [,]\n", false},
    {"a: [1, , 2]\n", false},
    {"a: 1\na: 2\n", false},
    {"{a: 1, a: 2}\n", false},
    {"~: 1\n", false},
    {"a:\tb\n", false},
    {"\ta: 1\n", false},
    {"a: x\tb\n", false},
    {"a: 1\r\nb: 2\r\n", false},
    {"\xef\xbb\xbf" "a: 1\n", false},
    {"a: {x: 1, y}\n", false},
    {"a: [x: 1]\n", false},
    {"a: {x:1}\n", false},
    {"a: \"x\\N\\_y\\L\\P\"\n", false},
    {"a: \"\\ud800\"\n", false},
    {"a: \"\\q\"\n", false},
    {"a: b: c\n", false},
    {"a: - b\n", false},
    {"a: 1\n- b\n", false},
    {"- a\nb: 1\n", false},
    {"a:\n    b: 1\n  c: 2\n", false},
    {"a: 1\n  b: 2\n", false},
    {"a: \"x\" y\n", false},
    {"a: [1] 2\n", false},
    {"a: @x\nb: `y\n", false},
    {"a: %x\n", false},
    {"a: \"\xff\"\n", false},
    {"", false},
    {"# only a comment\n", false},
    {"a: 'unterminated\n", false},
    {"a: [unterminated\n", false},
    {"a: ]\n", false},
};

TEST(ContentParseTest, SnippetsMatchYamlCppOrDecline) {
    for (const auto& s : kSnippets) {
        Outcome o = Compare(s.text, s.text);
        // A snippet marked false passes when the fast reader declines it, whether or not yaml-cpp
        // accepts it. If the fast reader does take it, the test fails even with a matching tree,
        // so widening the subset means changing the mark.
        if (s.fast) EXPECT_EQ(o, Outcome::Same) << "expected the fast path for:\n" << s.text;
        else EXPECT_NE(o, Outcome::Same) << "expected a decline for:\n" << s.text;
    }
}

TEST(ContentParseTest, DeeplyNestedDocumentsAreDeclined) {
    // The brackets are balanced, so it is the depth of 200 and not a syntax error that has to make
    // the reader decline.
    std::string flow(200, '[');
    flow += std::string(200, ']');
    EXPECT_FALSE(engine::ParseYamlSubset(flow).has_value());
    std::string block;
    // Each key is indented two spaces more than the one before, which nests 100 block maps.
    for (int i = 0; i < 100; ++i) block += std::string(static_cast<std::size_t>(i) * 2, ' ') + "k:\n";
    EXPECT_FALSE(engine::ParseYamlSubset(block).has_value());
}

TEST(ContentParseTest, ErrorsStayYamlCppErrorsNamingTheFile) {
    // The fast reader cannot explain an error, it can only decline. These texts therefore have to
    // go on to yaml-cpp and come back as a ContentError with the file's name.
    for (const char* text : {"a: 1\na: 2\n", "{a: 1, a: 2}\n", "[a]: 1\n", "a: [1\n"}) {
        try {
            engine::ParseContentText(text, "scenes/Bad.yaml");
            ADD_FAILURE() << "no error for " << text;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("scenes/Bad.yaml"), std::string::npos) << e.what();
        }
    }
    try {
        engine::ParseContentText("a: 1\nb: 2\na: 3\n", "f.yaml");
        ADD_FAILURE();
    } catch (const engine::ContentError& e) {
        // The line given is that of the repeated key, 3, and not that of its first use.
        EXPECT_STREQ(e.what(), "f.yaml:3: duplicate key \"a\"");
    }
}

// Random edits of real files: whatever the fast reader accepts, yaml-cpp reads the same way.
TEST(ContentParseTest, MutatedDocumentsMatchYamlCppOrDecline) {
    auto files = ContentFiles();
    // The fixed seed makes the edits the same on each run, so a failing mutation number can be
    // reproduced.
    engine::Random::InitState(11);
    // Mostly characters that mean something in YAML, so that an edit is likely to change the
    // structure and not just a word.
    const char noise[] = "[]{}:,-#\"'\n /&*!|>%@`\t~\\0123456789abcxyz";
    int same = 0;
    for (int i = 0; i < 1500; ++i) {
        std::string doc = ReadFile(files[static_cast<std::size_t>(engine::Random::Range(0, int(files.size())))]);
        // The cut keeps long files quick to read and can also leave a quote or bracket open at the
        // end.
        if (doc.size() > 3000) doc.resize(3000);
        int edits = engine::Random::Range(1, 4);
        for (int e = 0; e < edits; ++e) {
            int pos = engine::Random::Range(0, static_cast<int>(doc.size()));
            int op = engine::Random::Range(0, 3);
            // The array's size includes the closing zero byte, and taking one off keeps that byte
            // out of the edits.
            char ch = noise[engine::Random::Range(0, static_cast<int>(sizeof(noise) - 1))];
            // Inserting works on an empty text too, but erasing and replacing need a character at
            // pos, hence the checks for empty in the other two branches.
            if (op == 0) doc.insert(doc.begin() + pos, ch);
            else if (op == 1 && !doc.empty()) doc.erase(doc.begin() + pos);
            else if (!doc.empty()) doc[static_cast<std::size_t>(pos)] = ch;
        }
        if (Compare(doc, "mutation " + std::to_string(i)) == Outcome::Same) ++same;
        // Stops at the first mismatch, since Compare prints the whole document for each one.
        if (HasFailure()) return;
    }
    // If every mutation were declined, the comparison of trees would never have run and the test
    // would show nothing.
    EXPECT_GT(same, 0);
}

}  // namespace
