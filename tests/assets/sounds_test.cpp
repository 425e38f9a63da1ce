// The synthesised sounds: present, short, loud enough but never clipped, free
// of clicks at their ends, all different, and the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "platform/services.h"

namespace rd {
namespace {

// The length bounds are in seconds and inclusive. The name is the key the sound is looked up by.
struct Expected {
    const char* name;
    double min_seconds, max_seconds;
};

// clang-format off
const Expected kSounds[] = {
    {.name = "snd_JXPstart",    .min_seconds = 2.0,  .max_seconds = 4.0},
    {.name = "snd_JMEstart",    .min_seconds = 2.0,  .max_seconds = 4.0},
    {.name = "snd_J98start",    .min_seconds = 2.0,  .max_seconds = 4.0},
    {.name = "snd_J7start",     .min_seconds = 2.0,  .max_seconds = 4.0},
    {.name = "snd_JXPturnoff",  .min_seconds = 1.5,  .max_seconds = 3.0},
    {.name = "snd_JMEturnoff",  .min_seconds = 1.5,  .max_seconds = 3.0},
    {.name = "snd_J98turnoff",  .min_seconds = 1.5,  .max_seconds = 3.0},
    {.name = "snd_J7turnoff",   .min_seconds = 1.5,  .max_seconds = 3.0},
    {.name = "snd_JXPclick",    .min_seconds = 0.01, .max_seconds = 0.06},
    {.name = "snd_JXPcritical", .min_seconds = 0.2,  .max_seconds = 1.0},
    {.name = "snd_JXPerror",    .min_seconds = 0.2,  .max_seconds = 1.0},
};
// clang-format on

TEST(AssetsSounds, EverySoundIsShortAudibleUnclippedAndEndsQuietly) {
    Audio audio;
    register_all_sounds(audio);
    for (const Expected& e : kSounds) {
        const Sound* s = audio.find(e.name);
        ASSERT_NE(s, nullptr) << e.name;
        // The cast comes before the division so that the fraction survives; a click of 0.01 to
        // 0.06 seconds would otherwise come out as 0.
        const double seconds = static_cast<double>(s->samples.size()) / kSampleRate;
        EXPECT_GE(seconds, e.min_seconds) << e.name;
        EXPECT_LE(seconds, e.max_seconds) << e.name;
        int peak = 0;
        // Widening to int first keeps the lowest sample value, -32768, representable once its sign
        // is dropped: it becomes 32768.
        for (int16_t v : s->samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 8000) << e.name;
        // The limit is strict, so a single sample at full scale in either direction counts as
        // clipped.
        EXPECT_LT(peak, 32767) << e.name;
        EXPECT_LT(std::abs(static_cast<int>(s->samples.front())), 500) << e.name << " starts with a click";
        EXPECT_LT(std::abs(static_cast<int>(s->samples.back())), 500) << e.name << " ends with a click";
    }
}

// Two separate Audio objects are filled independently, so equal samples show that the synthesis
// gives the same output each time it runs, not that one stored sound was read twice.
TEST(AssetsSounds, SoundsDifferFromEachOtherAndRepeatExactly) {
    Audio first, second;
    register_all_sounds(first);
    register_all_sounds(second);
    for (const Expected& a : kSounds) {
        EXPECT_EQ(first.find(a.name)->samples, second.find(a.name)->samples) << a.name << " is not repeatable";
        // Both references point into the same array, so comparing their addresses takes each pair
        // once and never a sound with itself: 11 sounds make 55 pairs.
        for (const Expected& b : kSounds)
            if (&a < &b) {
                EXPECT_NE(first.find(a.name)->samples, first.find(b.name)->samples) << a.name << " " << b.name;
            }
    }
}

}  // namespace
}  // namespace rd
