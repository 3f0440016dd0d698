#include "platform/random.h"

#include <array>
#include <mutex>

namespace platform {
namespace {

// xoshiro256**: fast, 2^256 period and good statistics; its state is filled
// from splitmix64, which never leaves it all zero in practice.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

class Generator {
 public:
  explicit Generator(std::uint64_t state) { Seed(state); }

  void Seed(std::uint64_t state) {
    for (auto& word : s_) word = SplitMix64(state);
    EnsureNonZero();
  }

  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }

  // The mix draws from the generator first, so the same seed given twice
  // lands in a new state each time instead of cancelling itself out.
  void Mix(std::int32_t seed) {
    const std::uint64_t seed32 = static_cast<std::uint32_t>(seed);
    std::uint64_t x = Next() ^ ((seed32 << 32) | seed32);
    for (auto& word : s_) word ^= SplitMix64(x);
    EnsureNonZero();
  }

 private:
  // The all-zero state is the one fixed point of xoshiro; never stay there.
  void EnsureNonZero() {
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 0x9E3779B97F4A7C15ull;
  }

  std::array<std::uint64_t, 4> s_{};
};

// Until the game calls Randomize the sequence is the same on every run, which
// is what a practice session without a fresh seed expects.
constexpr std::uint64_t kStartState = 0x6B656E6F706C6179ull;

std::mutex& GeneratorMutex() {
  static std::mutex mutex;
  return mutex;
}

Generator& TheGenerator() {
  static Generator generator(kStartState);
  return generator;
}

}  // namespace

double Rnd() {
  std::lock_guard lock(GeneratorMutex());
  // The top 53 bits fill a double's mantissa exactly, so the result is below 1.
  return static_cast<double>(TheGenerator().Next() >> 11) * 0x1.0p-53;
}

void Randomize(std::int32_t seed) {
  std::lock_guard lock(GeneratorMutex());
  TheGenerator().Mix(seed);
}

void SetRandomState(std::uint64_t state) {
  std::lock_guard lock(GeneratorMutex());
  TheGenerator().Seed(state);
}

}  // namespace platform
