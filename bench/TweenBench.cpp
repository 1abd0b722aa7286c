// Cost of the tween phase: 500 running tweens of mixed kinds advanced by one frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/tween/Tweening.h"

namespace {

void BM_Advance500Tweens(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    std::vector<engine::Transform*> targets;
    engine::SceneManager::RegisterSceneBuilder("Tweens", [&](engine::Scene& s) {
        engine::GameObject* root = s.CreateObject("root");
        for (int i = 0; i < 250; ++i) {
            engine::GameObject* o = s.CreateObject("o" + std::to_string(i));
            o->Transform().SetParent(&root->Transform(), false);
            targets.push_back(&o->Transform());
        }
    });
    engine::SceneManager::LoadSceneImmediate("Tweens");
    // Two endless tweens per object: a mix of moves, rotations, scales, jumps, shakes, paths and
    // sequences, so that none ends during the measurement.
    for (size_t i = 0; i < targets.size(); ++i) {
        engine::Transform& t = *targets[i];
        switch (i % 5) {
            case 0:
                engine::DOMove(t, {1, 2, 0}, 1.5f).SetLoops(-1, engine::LoopType::Yoyo);
                engine::DORotate(t, {0, 0, 90}, 2).SetLoops(-1, engine::LoopType::Incremental);
                break;
            case 1:
                engine::DOLocalMoveX(t, 3, 1).SetRelative().SetEase(engine::Ease::InOutSine).SetLoops(-1);
                engine::DOScale(t, 1.5f, 0.7f).SetEase(engine::Ease::OutBack).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 2:
                engine::DOJump(t, {2, 0, 0}, 1, 2, 1.2f).SetLoops(-1);
                engine::DOShakeRotation(t, 0.8f, 20).SetLoops(-1);
                break;
            case 3:
                engine::DOPath(t, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 2, engine::PathType::CatmullRom).SetLoops(-1);
                engine::DOPunchScale(t, {0.2f, 0.2f, 0}, 1).SetLoops(-1);
                break;
            default: {
                auto s = engine::Tweens::Sequence()
                             .Append(engine::DOLocalMoveY(t, 1, 0.5f))
                             .AppendCallback([] {})
                             .Append(engine::DOLocalMoveY(t, 0, 0.5f));
                s.SetLoops(-1);
                engine::DOShakePosition(t, 1, 0.1f).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            }
        }
    }
    engine::Loop::Step();  // every tween has started
    // 500 top-level tweens; 50 of them are sequences that drive two moves each.
    state.counters["tweens"] = engine::Tweens::ActiveCount();
    for (auto _ : state) engine::Loop::Step();
}
BENCHMARK(BM_Advance500Tweens)->Unit(benchmark::kMicrosecond);

// The same frame without tweens: the loop's own share of the figure above.
void BM_EmptyFrameWith250Objects(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    engine::SceneManager::RegisterSceneBuilder("Plain", [](engine::Scene& s) {
        for (int i = 0; i < 251; ++i) s.CreateObject("o" + std::to_string(i));
    });
    engine::SceneManager::LoadSceneImmediate("Plain");
    engine::Loop::Step();
    for (auto _ : state) engine::Loop::Step();
}
BENCHMARK(BM_EmptyFrameWith250Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
