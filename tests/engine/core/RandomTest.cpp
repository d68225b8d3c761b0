/*
 * Checks the random generator: the ends of its ranges, the rule for chances, replay from a seed,
 * and scripted draws that go ahead of generated ones. Its state is static, so a test that depends
 * on the sequence seeds it first.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"

TEST(Random, IntRangeExcludesTheTopAndGivesAWhenEmpty) {
    engine::Random::Seed(7);
    std::map<int, int> seen;
    // Four values (2 to 5) share 20000 draws, so each should come up about 5000 times.
    for (int i = 0; i < 20000; ++i) ++seen[engine::Random::Range(2, 6)];
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.begin()->first, 2);
    EXPECT_EQ(seen.rbegin()->first, 5);
    for (auto& [v, n] : seen) EXPECT_NEAR(n, 5000, 300) << v;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(engine::Random::Range(3, 3), 3);
}

TEST(Random, FloatsStayInsideBothEnds) {
    engine::Random::Seed(8);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = engine::Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = engine::Random::Range(-2.0f, 3.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 3.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

TEST(Random, ChanceIsStrictlyAboveOneMinusP) {
    struct Case {
        float value, p;
        bool taken;
    };
    // A chance needs value > 1 - p. With p 0.25 the threshold is 0.75, so 0.75 misses and 0.76
    // hits.
    const Case cases[] = {{0.75f, 0.25f, false}, {0.76f, 0.25f, true}, {1.0f, 0.0f, false},
                          {0.0f, 1.0f, false},   {0.01f, 1.0f, true},  {0.5f, 0.5f, false}};
    for (const auto& c : cases) {
        engine::Random::ScriptValues({c.value});
        EXPECT_EQ(engine::Random::Chance(c.p), c.taken) << c.value << " " << c.p;
    }
}

TEST(Random, ScriptedDrawsComeFirstThenTheSeededGenerator) {
    engine::Random::Seed(9);
    float first = engine::Random::Value();
    engine::Random::Seed(9);
    engine::Random::ScriptInts({4, 1});
    engine::Random::ScriptValues({0.25f});
    EXPECT_EQ(engine::Random::Range(0, 10), 4);
    // The scripted 0.25 is scaled onto the range: 0.25 * 8 = 2. It leaves the queued integer 1
    // alone.
    EXPECT_FLOAT_EQ(engine::Random::Range(0.0f, 8.0f), 2.0f);
    EXPECT_EQ(engine::Random::Range(0, 10), 1);
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    // Scripted draws did not advance the generator, so this is still its first value after
    // Seed(9).
    EXPECT_FLOAT_EQ(engine::Random::Value(), first);
}

TEST(Random, SameSeedSameSequence) {
    engine::Random::Seed(42);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(engine::Random::Range(0, 1000));
    engine::Random::Seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::Random::Range(0, 1000), a[i]);
}
