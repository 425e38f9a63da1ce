/*
 * Checks that sounds are added together, carry on from one mix() call to the next, and compete for
 * a fixed number of voices by priority.
 */
#include "app/mixer.h"

#include <gtest/gtest.h>

namespace rd {
namespace {

SampleData samples(std::vector<int16_t> v) { return std::make_shared<const std::vector<int16_t>>(std::move(v)); }

TEST(Mixer, SumsVoicesAndClips) {
    Mixer m;
    m.play(samples({1000, 30000, -30000}), 0);
    m.play(samples({500, 30000, -30000, 7}), 0);
    int16_t out[5];
    // 30000 + 30000 is held at 32767 instead of wrapping. Past the end of both sounds the output
    // is written as 0, and the finished voices are free again.
    m.mix(out, 5);
    EXPECT_EQ(out[0], 1500);
    EXPECT_EQ(out[1], 32767);
    EXPECT_EQ(out[2], -32768);
    EXPECT_EQ(out[3], 7);
    EXPECT_EQ(out[4], 0);
    EXPECT_EQ(m.playing(), 0);
}

TEST(Mixer, LongSoundsPlayAcrossCalls) {
    Mixer m;
    std::vector<int16_t> v(1000);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int16_t>(i);
    m.play(samples(v), 0);
    std::vector<int16_t> out(600);
    m.mix(out.data(), 600);
    EXPECT_EQ(out[599], 599);
    m.mix(out.data(), 600);
    EXPECT_EQ(out[0], 600);
    EXPECT_EQ(out[399], 999);
    // The first call left 400 here, so the silence must be written, not skipped.
    EXPECT_EQ(out[400], 0);
}

TEST(Mixer, BusyVoicesGiveWayOnlyToHigherPriority) {
    Mixer m;
    const std::vector<int16_t> hold(100, 1);
    for (int p : {5, 2, 7, 2}) ASSERT_TRUE(m.play(samples(hold), p));
    EXPECT_FALSE(m.play(samples({100}), 2));  // not higher than the lowest
    EXPECT_EQ(m.playing(), Mixer::kVoices);
    // Takes the older of the two priority-2 voices.
    EXPECT_TRUE(m.play(samples(std::vector<int16_t>(100, 1000)), 3));
    int16_t out[1];
    m.mix(out, 1);
    EXPECT_EQ(out[0], 1 + 1 + 1 + 1000);
    // The priorities are now 5, 3, 7 and 2; this makes them 5, 3, 7 and 3, and an equal 3 is then
    // refused.
    EXPECT_TRUE(m.play(samples({1}), 3));   // replaces the remaining 2
    EXPECT_FALSE(m.play(samples({1}), 3));  // now every voice is 3 or more
    EXPECT_FALSE(m.play(samples({}), 9));   // nothing to play
}

}  // namespace
}  // namespace rd
