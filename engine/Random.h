#pragma once
// The engine's seeded random source: deterministic for a given seed on every machine.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max), the upper bound excluded; min when max <= min.
    static int Range(int min, int max);
    // Uniform in [0, 1].
    static float Value();
    static std::uint32_t NextUInt();
};

}  // namespace engine
