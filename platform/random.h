#pragma once
// The program's one uniform random generator.
#include <cstdint>

namespace platform {

// The next value from 0 up to, not including, 1.
double Rnd();

// Mixes the seed into the generator's state. The seed steers what follows,
// but reseeding twice with the same value does not replay the same values.
void Randomize(std::int32_t seed);

// Puts the generator into a fixed state, so tests can replay a sequence.
void SetRandomState(std::uint64_t state);

}  // namespace platform
