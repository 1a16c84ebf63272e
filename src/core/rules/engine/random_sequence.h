// The game's one random sequence and the two ways the rules turn a draw into a decision.
//
// The generator is the 32-bit Mersenne Twister (std::mt19937), whose output for a given seed is fixed by the
// C++ standard, so a game started with the same seed draws the same numbers on every machine and build.
#pragma once

#include <cstdint>
#include <random>

namespace qvk {

class RandomSequence {
public:
    // Starts the sequence at `seed` and advances it by one step, as a new game does.
    void set_seed(uint32_t seed);

    // Advances by one step: the next value as a single-precision real in [0, 1), never 1.
    float next_real();

private:
    std::mt19937 generator_;
};

// The seed of a new rules object: the time of day as hour * 3600 + minute * 60 + second, 1 at midnight.
uint32_t seed_from_time_of_day(int hour, int minute, int second);

// The integer between low and high (both included) that the draw r in [0, 1) gives: (high - low) * r + low
// in single precision, rounded half away from zero. The two end values get half as wide a band of r as the
// values between them.
int32_t integer_from_draw(int32_t low, int32_t high, float r);

// True when 100 * r is at most the percentage (single precision).
bool boolean_from_draw(int32_t percentage, float r);

} // namespace qvk
