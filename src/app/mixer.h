// A small software mixer for the window front end: a few voices of 16-bit mono
// samples at the game's rate, summed and clipped. When every voice is busy, a new
// sound takes the voice of the lowest priority (the oldest of equals) if its own
// priority is higher, and is dropped otherwise. Not thread-safe: the caller locks.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace rd {

using SampleData = std::shared_ptr<const std::vector<int16_t>>;

class Mixer {
public:
    static constexpr int kVoices = 4;

    // false when the sound was dropped
    bool play(SampleData samples, int priority);
    // Fills out[0..count) with the sum of the playing voices and advances them.
    void mix(int16_t* out, int count);
    int playing() const;

private:
    struct Voice {
        SampleData samples;
        size_t pos = 0;
        int priority = 0;
        uint64_t order = 0;  // when it started; smaller is older
    };
    std::array<Voice, kVoices> voices_;
    uint64_t started_ = 0;
};

}  // namespace rd
