#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace talvo {

// Where the deal and the computer player get their chance from. Every draw is a
// single-precision value uniform in [0, 1) and never 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float NextUniform() = 0;
};

// The game's own source: a Mersenne Twister seeded once, from the clock for play
// or from a fixed number for reproducible simulations.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);
    static SeededRandomSource FromClock();
    float NextUniform() override;

private:
    std::mt19937 engine_;
};

// A list of draws handed out in order, for tests. Running past the end is a test
// fault and throws std::logic_error.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<float> draws);
    float NextUniform() override;
    std::size_t DrawsTaken() const { return next_; }
    std::size_t DrawsLeft() const { return draws_.size() - next_; }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

// Turns 32 random bits into a float in [0, 1): only the top 24 bits are used, so
// every result is exactly representable and the largest is 1 - 2^-24.
float UniformFromBits(std::uint32_t bits);

}  // namespace talvo
