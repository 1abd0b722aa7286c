// The content reader against the YAML libraries on level scenes: the hand-written subset
// reader, yaml-cpp (its fallback) and, when installed, libfyaml's event parser, each building
// the same document tree (libfyaml joins when its development package, libfyaml-dev, is
// installed).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ContentValue.h"
#include "engine/ContentYaml.h"
#include "platform/Paths.h"

#ifdef ZERBIN_BENCH_LIBFYAML
#include <libfyaml.h>
#endif

namespace {

// The shipped content, taken before any benchmark points the content directory elsewhere.
const std::string SHIPPED_CONTENT = platform::ContentDirectory();

// Opened in binary mode so the text keeps its exact bytes, which the throughput figures count. A
// missing scene throws rather than letting an empty text be measured.
std::string ReadScene(const std::string& name) {
    std::ifstream in(SHIPPED_CONTENT + "/scenes/" + name + ".yaml", std::ios::binary);
    if (!in) throw std::runtime_error("no scene " + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The 200-object scene of the scene-load benchmark.
std::string BigScene() {
    // Each object's "other" names the next one, and the modulo closes the ring: O199 points to
    // /O0.
    std::ostringstream out;
    out << "objects:\n";
    for (int i = 0; i < 200; ++i)
        out << "  - name: O" << i << "\n    tag: Object\n    position: [" << i << ", 1, 0]\n"
            << "    components:\n      - type: BenchMover\n        speed: 0.5\n        other: /O" << (i + 1) % 200
            << "\n";
    return out.str();
}

// The numbers are the benchmark arguments 0 to 3 and must stay in step with the labels in
// SceneLabel.
std::string SceneText(int which) {
    switch (which) {
        case 0: return ReadScene("Level1");
        case 1: return ReadScene("Level3");
        case 2: return ReadScene("SuccessScene");
        default: return BigScene();
    }
}
const char* SceneLabel(int which) {
    static const char* labels[] = {"Level1.yaml", "Level3.yaml", "SuccessScene.yaml", "200 objects"};
    // Has no fallback, unlike SceneText, so the index has to lie between 0 and 3.
    return labels[which];
}

#ifdef ZERBIN_BENCH_LIBFYAML
// Builds the document tree from libfyaml's events.
engine::ContentValue ParseWithLibfyaml(const std::string& text) {
    fy_parse_cfg cfg{};
    // Keeps the library from printing its own diagnostics; failure is reported by the exception at
    // the end.
    cfg.flags = FYPCF_QUIET;
    fy_parser* parser = fy_parser_create(&cfg);
    if (!parser || fy_parser_set_string(parser, text.data(), text.size()) != 0)
        throw std::runtime_error("libfyaml: no parser");
    engine::ContentValue root;
    // The open containers, innermost last, as pointers into the tree. They stay valid while
    // vectors grow, because only the innermost container receives children, and by then its
    // earlier children are closed and off the stack.
    std::vector<engine::ContentValue*> stack;
    std::vector<std::string> keys;  // per open map: the key awaiting its value
    // True while the open map expects a key. It and keys get an entry for sequences too, unused
    // there, so that all three stacks grow and shrink together.
    std::vector<bool> keyNext;
    bool haveRoot = false;
    // Puts a finished value or a new container where it belongs: at the root, at the end of the
    // open sequence, or under the waiting key of the open map. It returns the value's final
    // address, which a container needs for the stack.
    auto place = [&](engine::ContentValue&& v) -> engine::ContentValue* {
        if (stack.empty()) {
            root = std::move(v);
            haveRoot = true;
            return &root;
        }
        engine::ContentValue* top = stack.back();
        if (top->kind == engine::ContentValue::Kind::Sequence) {
            top->items.push_back(std::move(v));
            return &top->items.back();
        }
        // The pair is complete here, so the key is moved out and the map expects a key again.
        top->map.emplace_back(std::move(keys.back()), std::move(v));
        keyNext.back() = true;
        return &top->map.back().second;
    };
    while (fy_event* ev = fy_parser_parse(parser)) {
        switch (ev->type) {
            case FYET_SCALAR: {
                size_t len = 0;
                const char* s = fy_token_get_text(ev->scalar.value, &len);
                // libfyaml counts lines from 0, the tree from 1.
                const int line = fy_token_start_mark(ev->scalar.value)->line + 1;
                // A scalar in key position is only remembered; it enters the tree with its value.
                // The break leaves the switch, not the loop, so the event is still freed.
                if (!stack.empty() && stack.back()->kind == engine::ContentValue::Kind::Map && keyNext.back()) {
                    keys.back().assign(s, len);
                    keyNext.back() = false;
                    break;
                }
                engine::ContentValue v;
                v.line = line;
                const bool plain = fy_token_scalar_style(ev->scalar.value) == FYSS_PLAIN;
                // Only unquoted text can mean null: a plain ~ or an empty value does, while a
                // quoted "null" stays a string.
                if (plain && (len == 0 || (len == 1 && s[0] == '~') || std::string_view(s, len) == "null" || std::string_view(s, len) == "Null" || std::string_view(s, len) == "NULL")) {
                    v.kind = engine::ContentValue::Kind::Null;
                } else {
                    v.kind = engine::ContentValue::Kind::Scalar;
                    v.scalar.assign(s, len);
                }
                place(std::move(v));
                break;
            }
            case FYET_SEQUENCE_START:
            case FYET_MAPPING_START: {
                engine::ContentValue v;
                const bool map = ev->type == FYET_MAPPING_START;
                v.kind = map ? engine::ContentValue::Kind::Map : engine::ContentValue::Kind::Sequence;
                fy_token* start = map ? ev->mapping_start.mapping_start : ev->sequence_start.sequence_start;
                v.line = start ? fy_token_start_mark(start)->line + 1 : 0;
                // The empty container is placed in its parent first and then filled through the
                // pointer. For "a: [1]" the map opens, a waits as key, the sequence is placed
                // under a and pushed, and 1 is appended to it.
                stack.push_back(place(std::move(v)));
                keys.emplace_back();
                // A new map starts by expecting a key.
                keyNext.push_back(true);
                break;
            }
            case FYET_SEQUENCE_END:
            case FYET_MAPPING_END:
                // The container already sits in its parent, so closing it only drops the
                // bookkeeping.
                stack.pop_back();
                keys.pop_back();
                keyNext.pop_back();
                break;
            default:
                break;
        }
        // Comes after the switch because s points into the event's token; the text has been copied
        // by now.
        fy_parser_event_free(parser, ev);
    }
    // The loop ends with a null event both at the end of the text and after an error, so the
    // parser must be asked which it was, before it is destroyed.
    const bool failed = fy_parser_get_stream_error(parser);
    fy_parser_destroy(parser);
    if (failed || !haveRoot) throw std::runtime_error("libfyaml: parse error");
    return root;
}
#endif

// Compares kind, text and children recursively, but not the line numbers. Map entries are compared
// by position, so {a: 1, b: 2} and {b: 2, a: 1} count as different. Checking the sizes first keeps
// the indexing below within both trees.
bool SameTree(const engine::ContentValue& a, const engine::ContentValue& b) {
    if (a.kind != b.kind || a.scalar != b.scalar || a.items.size() != b.items.size() || a.map.size() != b.map.size())
        return false;
    for (std::size_t i = 0; i < a.items.size(); ++i)
        if (!SameTree(a.items[i], b.items[i])) return false;
    for (std::size_t i = 0; i < a.map.size(); ++i)
        if (a.map[i].first != b.map[i].first || !SameTree(a.map[i].second, b.map[i].second)) return false;
    return true;
}

// The file is read before the loop, so the figure holds parsing alone, without disk access.
void BM_ReadSceneHandWritten(benchmark::State& state) {
    const std::string text = SceneText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto doc = engine::ParseYamlSubset(text);
        // The subset reader gives no document for text it does not cover. The benchmark then
        // reports an error instead of a time for an abandoned parse.
        if (!doc) {
            state.SkipWithError("outside the subset");
            break;
        }
        benchmark::DoNotOptimize(doc->map.size());
    }
    state.SetLabel(SceneLabel(static_cast<int>(state.range(0))));
    // The total over all iterations, from which the library works out bytes per second; this makes
    // scenes of different size comparable.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSceneHandWritten)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Same text, label and byte count as the hand-written reader's benchmark, so the rows can be
// compared directly. Here the parser returns the document itself, so there is no result to test.
void BM_ReadSceneYamlCpp(benchmark::State& state) {
    const std::string text = SceneText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto doc = engine::ParseContentTextWithYamlCpp(text, "bench");
        benchmark::DoNotOptimize(doc.map.size());
    }
    state.SetLabel(SceneLabel(static_cast<int>(state.range(0))));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSceneYamlCpp)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

#ifdef ZERBIN_BENCH_LIBFYAML
void BM_ReadSceneLibfyaml(benchmark::State& state) {
    const std::string text = SceneText(static_cast<int>(state.range(0)));
    // The same tree as yaml-cpp builds, or the figures compare different work.
    if (!SameTree(ParseWithLibfyaml(text), engine::ParseContentTextWithYamlCpp(text, "bench"))) {
        // Returns before the loop, so no timing appears for this scene. The comparison itself runs
        // once and is not timed.
        state.SkipWithError("libfyaml built a different tree");
        return;
    }
    for (auto _ : state) {
        auto doc = ParseWithLibfyaml(text);
        benchmark::DoNotOptimize(doc.map.size());
    }
    state.SetLabel(SceneLabel(static_cast<int>(state.range(0))));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSceneLibfyaml)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
