#pragma once
// The one global random generator. Integer Range(a, b) draws from [a, b) and gives a when b == a;
// float Range(a, b) and Value() include both ends; Chance(p) is Value() > 1 - p.
// Game code never seeds it. Tests seed it, or script the next draws exactly.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class Random {
public:
    static float Value();
    static int Range(int a, int b);
    static float Range(float a, float b);
    static bool Chance(float p) { return Value() > 1.0f - p; }

    static void Seed(std::uint32_t seed);
    // The next float draws (Value, float Range) take these values in [0, 1] in order; the next
    // int draws take these ints as they are. Each kind falls back to the generator once used up.
    static void ScriptValues(std::vector<float> values);
    static void ScriptInts(std::vector<int> values);
    static void ClearScript();
    static size_t ScriptedLeft();

private:
    static std::uint32_t Next();
};

}  // namespace engine
