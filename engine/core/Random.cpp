/*
 * Draws from one shared Mersenne Twister, seeded from std::random_device, unless draws have been
 * scripted. Floats and ints have separate queues, each used from the front before the generator is
 * touched.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

struct RandomState {
    std::mt19937 engine{std::random_device{}()};
    std::deque<float> values;
    std::deque<int> ints;
};

RandomState& State() {
    static RandomState state;
    return state;
}

// 16777215, the largest 24-bit number, which a float holds exactly.
constexpr std::uint32_t kUnitSteps = (1u << 24) - 1;

}  // namespace

std::uint32_t Random::Next() { return State().engine(); }

float Random::Value() {
    auto& s = State();
    if (!s.values.empty()) {
        float v = s.values.front();
        s.values.pop_front();
        return v;
    }
    // 24 bits divided by 2^24 - 1 hits 0 and 1 exactly, as the contract promises both ends.
    return static_cast<float>(Next() >> 8) / static_cast<float>(kUnitSteps);
}

// Scripted ints come back whatever the bounds. Range(5, 2) is 5 - Range(0, 3), so 5, 4 or 3.
int Random::Range(int a, int b) {
    auto& s = State();
    if (!s.ints.empty()) {
        int v = s.ints.front();
        s.ints.pop_front();
        return v;
    }
    if (a == b) return a;
    // A reversed range mirrors the usual one: (b, a].
    if (b < a) return a - Range(0, a - b);
    // The distribution includes both ends, so b - 1 keeps b out.
    std::uniform_int_distribution<long long> dist(a, static_cast<long long>(b) - 1);
    return static_cast<int>(dist(s.engine));
}

// A scripted 0.5 makes Range(2, 6) give 4.
float Random::Range(float a, float b) { return a + (b - a) * Value(); }

void Random::Seed(std::uint32_t seed) {
    State().engine.seed(seed);
    // Leftover scripted draws would otherwise come before the seeded ones.
    ClearScript();
}

void Random::ScriptValues(std::vector<float> values) {
    State().values.assign(values.begin(), values.end());
}

void Random::ScriptInts(std::vector<int> values) { State().ints.assign(values.begin(), values.end()); }

void Random::ClearScript() {
    State().values.clear();
    State().ints.clear();
}

size_t Random::ScriptedLeft() { return State().values.size() + State().ints.size(); }

}  // namespace engine
