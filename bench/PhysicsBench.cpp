// 2D contact detection: one fixed step of 100 colliders, 20 of them moving each step.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Loading the scene runs the builder, which fills movers through the captured reference, so the
// load has to come before the loop. Each iteration then shifts the 20 pieces off the clock and
// times one Simulate call.
void BM_TriggerStep100Colliders20Moving(benchmark::State& state) {
    engine::Runtime runtime;
    std::vector<engine::GameObject*> movers;
    engine::SceneManager::RegisterSceneBuilder("PhysicsBench", [&](engine::Scene& s) {
        // 80 still trigger zones on a 10 x 8 grid (parented in rows), 20 pieces with bodies.
        for (int row = 0; row < 8; ++row) {
            auto* parent = s.CreateObject("Row");
            parent->Transform().SetLocalPosition({0, row * 2.0f, 0});
            for (int col = 0; col < 10; ++col) {
                auto* o = s.CreateObject("Zone");
                o->Transform().SetParent(&parent->Transform(), false);
                o->Transform().SetLocalPosition({col * 2.0f, 0, 0});
                // Turns the zones by 0 to 81 degrees across a row, so most boxes are not
                // axis-aligned.
                o->Transform().SetLocalEulerAngles({0, 0, col * 9.0f});
                // Odd columns get circles and even ones boxes, 40 of each over the eight rows.
                if (col % 2) {
                    o->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
                } else {
                    auto* box = o->AddComponent<engine::BoxCollider2D>();
                    box->SetSize({1.2f, 0.8f});
                    box->SetIsTrigger(true);
                }
            }
        }
        for (int i = 0; i < 20; ++i) {
            auto* o = s.CreateObject("Piece");
            // Piece 9, for example, starts at x 8.1, y 2: the modulo keeps every piece on the
            // height of one of the zone rows.
            o->Transform().SetLocalPosition({i * 0.9f, (i % 8) * 2.0f, 0});
            o->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
            o->AddComponent<engine::Rigidbody2D>();
            movers.push_back(o);
        }
    });
    engine::SceneManager::LoadSceneImmediate("PhysicsBench");
    float dx = 0.05f;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Steps 1 to 199 carry the pieces 9.95 to the right; step 200 turns them back, and every
        // further 200 steps cover 10 units. They therefore sweep over the grid and never drift
        // away from it, however many iterations run.
        if (++step % 200 == 0) dx = -dx;
        for (auto* o : movers) {
            auto p = o->Transform().LocalPosition();
            o->Transform().SetLocalPosition({p.x + dx, p.y, p.z});
        }
        state.ResumeTiming();
        engine::Physics2D::Simulate(0.02f);
    }
    // Taken once after the loop, so it shows the contacts of the last step, not an average.
    state.counters["contacts"] = engine::Physics2D::ContactCount();
}
BENCHMARK(BM_TriggerStep100Colliders20Moving);

}  // namespace
