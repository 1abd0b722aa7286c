/*
 * Generates the random numbers from one shared four-word state. Each draw advances that state,
 * whatever type it returns, so adding or reordering draws changes the values that follow.
 */
#include "engine/Random.h"

namespace engine {
namespace {
// xorshift128 state, seeded through splitmix32 so that small seeds spread well.
std::uint32_t g_s[4] = {1, 2, 3, 4};

std::uint32_t SplitMix(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    std::uint32_t x = seed;
    for (auto& s : g_s) s = SplitMix(x);
    // An all-zero state would produce zeros forever.
    if ((g_s[0] | g_s[1] | g_s[2] | g_s[3]) == 0) g_s[0] = 1;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = g_s[3];
    std::uint32_t s = g_s[0];
    g_s[3] = g_s[2];
    g_s[2] = g_s[1];
    g_s[1] = s;
    t ^= t << 11;
    t ^= t >> 8;
    g_s[0] = t ^ s ^ (s >> 19);
    return g_s[0];
}

float Random::Value() { return static_cast<float>(NextUInt() / 4294967295.0); }

float Random::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * (NextUInt() / 4294967295.0));
}

int Random::Range(int min, int max) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw by taking the high 32 bits of the product: with a span of 10, a draw of
    // 0x80000000 gives offset 5.
    return static_cast<int>(min + static_cast<std::int64_t>((NextUInt() * span) >> 32));
}

}  // namespace engine
