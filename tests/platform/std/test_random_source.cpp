/*
 * Checks the random sources. UniformFromBits turns 32 bits into a float in [0, 1),
 * SeededRandomSource draws the same sequence from the same seed, and ScriptedRandomSource hands
 * out a fixed list of draws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/std/random_source.h"

namespace talvo {
namespace {

TEST(RandomSource, DrawsStayBelowOneEvenFromTheLargestBits) {
    EXPECT_EQ(UniformFromBits(0), 0.0f);
    // All ones gives 1 - 2^-24, the largest float below 1, so at most 24 of the 32 bits reach the
    // result; 0x80000000 gives exactly 0.5.
    EXPECT_EQ(UniformFromBits(0xFFFFFFFFu), 1.0f - 1.0f / 16777216.0f);
    EXPECT_LT(UniformFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(UniformFromBits(0x80000000u), 0.5f);
}

TEST(RandomSource, SeededSourceIsUniformInTheUnitInterval) {
    SeededRandomSource source(12345);
    int buckets[10] = {};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const float r = source.NextUniform();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // Because r stays below 1, r * 10 never reaches bucket index 10.
        ++buckets[static_cast<int>(r * 10)];
    }
    for (const int count : buckets) {
        // Each of the 10 buckets expects 10000 draws, with 1000 either way allowed.
        EXPECT_NEAR(count, kDraws / 10, kDraws / 100);
    }
}

TEST(RandomSource, SameSeedSameDraws) {
    SeededRandomSource a(99), b(99), c(100);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const float x = a.NextUniform();
        EXPECT_EQ(x, b.NextUniform());
        // c has another seed, so at least one of its 20 draws must differ from a's.
        differs = differs || x != c.NextUniform();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomSource, ScriptedSourceHandsOutItsDrawsInOrderThenFails) {
    ScriptedRandomSource source({0.25f, 0.0f, 0.75f});
    EXPECT_EQ(source.NextUniform(), 0.25f);
    EXPECT_EQ(source.NextUniform(), 0.0f);
    EXPECT_EQ(source.DrawsLeft(), 1u);
    EXPECT_EQ(source.NextUniform(), 0.75f);
    EXPECT_THROW(source.NextUniform(), std::logic_error);
    // The constructor rejects draws outside [0, 1), so 1.0 and -0.1 both throw.
    EXPECT_THROW(ScriptedRandomSource({1.0f}), std::logic_error);
    EXPECT_THROW(ScriptedRandomSource({-0.1f}), std::logic_error);
}

}  // namespace
}  // namespace talvo
