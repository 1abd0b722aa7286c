// Engine core costs: one headless frame of a busy scene, and building a 200-object scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/Component.h"
#include "engine/ContentValue.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Task.h"
#include "platform/Paths.h"

namespace {

// The load both benchmarks put on their objects: a small move in each Update, a reference to
// another object, and two kinds of waiting work that the frame benchmark starts on some of them.
class BenchMover : public engine::Component {
    ZERBIN_COMPONENT(BenchMover)
public:
    float speed = 0.01f;
    engine::Ref<engine::GameObject> other;
    void Update() override {
        auto p = Transform().LocalPosition();
        p.x += speed;
        Transform().SetLocalPosition(p);
    }
    // These names are the keys that the generated scene file below uses for its components.
    void Fields(engine::FieldVisitor& f) override {
        f("speed", speed);
        f("other", other);
    }
    // Has no end, so each one started adds a resume to the frames being timed.
    engine::Routine Spin() {
        for (;;) co_await engine::NextFrame();
    }
    // Waits on a single long delay, so it stands for pending work rather than work resumed each
    // frame.
    engine::Task<> Wait() { co_await engine::Delay(1e9); }
};
ZERBIN_REGISTER_COMPONENT(BenchMover)

void BM_FrameWithBusyScene(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    engine::SceneManager::RegisterSceneBuilder("Busy", [](engine::Scene& s) {
        for (int i = 0; i < 200; ++i) s.CreateObject("o" + std::to_string(i))->AddComponent<BenchMover>();
    });
    engine::SceneManager::LoadSceneImmediate("Busy");
    // One untimed step, so that work done only on a new scene's first frame stays out of the
    // measurement.
    engine::Loop::Step();
    int n = 0;
    engine::SceneManager::ActiveScene().ForEachObject([&](engine::GameObject& o) {
        auto* m = o.GetComponent<BenchMover>();
        // All 200 objects run Update; the first 50 also spin a coroutine, the next 50 hold a
        // waiting task, and the last 100 do nothing more. The pointer needs no check as the
        // builder gave each object a BenchMover.
        if (n < 50) m->StartCoroutine(m->Spin());
        else if (n < 100) m->Wait();
        ++n;
    });
    for (auto _ : state) engine::Loop::Step();
}
BENCHMARK(BM_FrameWithBusyScene)->Unit(benchmark::kMicrosecond);

// Times reading a generated scene file and building its object tree, with argument 0 for a cold
// cache and 1 for a warm one.
void BM_Load200ObjectScene(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    std::string dir = (std::filesystem::temp_directory_path() / "zerbin-bench-content").string();
    std::filesystem::create_directories(dir + "/scenes");
    {
        // The surrounding block closes the stream, so the file is fully written before it is
        // loaded.
        std::ofstream out(dir + "/scenes/Big.yaml");
        out << "objects:\n";
        for (int i = 0; i < 200; ++i) {
            // Each object refers to the next and the last wraps round, O199 to /O0, so nearly all
            // references point forward to objects not yet read.
            out << "  - name: O" << i << "\n    tag: Object\n    position: [" << i << ", 1, 0]\n"
                << "    components:\n      - type: BenchMover\n        speed: 0.5\n        other: /O" << (i + 1) % 200
                << "\n";
        }
    }
    platform::SetContentDirectory(dir);
    engine::Runtime runtime;
    bool cold = state.range(0) == 0;
    for (auto _ : state) {
        // Inside the timed loop, so the cost of clearing counts as well. When warm, only the first
        // pass can need to parse.
        if (cold) engine::ClearContentCache();
        auto doc = engine::LoadContentFile(engine::SceneFilePath("Big"));
        auto tree = engine::BuildTree(*doc, "Big.yaml");
        // Uses the result, so the compiler cannot drop the work being timed.
        benchmark::DoNotOptimize(tree.objects.size());
    }
    state.SetLabel(cold ? "parsing the file each time" : "parsed file cached");
}
BENCHMARK(BM_Load200ObjectScene)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
