/*
 * Provides the game's uniform draws in [0, 1), from a seeded Mersenne Twister or, for tests, from
 * a checked list of values.
 */
#include "platform/std/random_source.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace talvo {

float UniformFromBits(std::uint32_t bits) {
    // Shifting right by 8 leaves 0 to 2^24 - 1, which times 2^-24 stays below 1. For example, all
    // ones give 16777215 / 16777216.
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

SeededRandomSource::SeededRandomSource(std::uint64_t seed) {
    // Both 32-bit halves feed the seed sequence, so every bit of the 64-bit seed affects the
    // engine's state.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                           static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

SeededRandomSource SeededRandomSource::FromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return SeededRandomSource(static_cast<std::uint64_t>(ticks));
}

float SeededRandomSource::NextUniform() {
    return UniformFromBits(static_cast<std::uint32_t>(engine_()));
}

ScriptedRandomSource::ScriptedRandomSource(std::vector<float> draws) : draws_(std::move(draws)) {
    for (const float draw : draws_) {
        // The negated test also rejects NaN, which fails both comparisons.
        if (!(draw >= 0.0f && draw < 1.0f)) {
            throw std::logic_error("scripted draws must lie in [0, 1)");
        }
    }
}

float ScriptedRandomSource::NextUniform() {
    if (next_ >= draws_.size()) {
        throw std::logic_error("scripted random source has run out of draws");
    }
    return draws_[next_++];
}

}  // namespace talvo
