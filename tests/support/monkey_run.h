// How long a monkey test runs and from which seed: RETRODESK_MONKEY_FRAMES sets
// the frames of each edition's run (default 20000); RETRODESK_MONKEY_SEED
// repeats a run (by default every run draws a fresh seed, so each tries new input).
#pragma once
#include <cstdint>
#include <cstdlib>
#include <random>

namespace rd::test {

// A positive whole number from the environment, else `fallback`.
inline long env_number(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return end && *end == '\0' && n > 0 ? n : fallback;
}

inline long monkey_frames() { return env_number("RETRODESK_MONKEY_FRAMES", 20000); }

inline uint64_t monkey_seed() {
    return static_cast<uint64_t>(
        env_number("RETRODESK_MONKEY_SEED", static_cast<long>(std::random_device{}() & 0x7fffffff)));
}

}  // namespace rd::test
