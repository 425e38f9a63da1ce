/*
 * Writes a bitmap as PNG and reads it back to check that size and 32-bit pixels survive, then
 * checks that bad paths and an empty bitmap give false.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/png.h"

namespace rd {
namespace {

TEST(Png, RoundTripKeepsEveryPixelAndItsAlpha) {
    Bitmap b(5, 3);
    // The top byte runs from 0 to 240 with x. In column 0 it is zero while rows 1 and 2 still have
    // lower bytes to keep.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            b.at(x, y) = (static_cast<uint32_t>(x * 60) << 24) | (static_cast<uint32_t>(x * 50) << 16) |
                         (static_cast<uint32_t>(y * 100) << 8) | static_cast<uint32_t>(x + y * 7);
    const auto path = std::filesystem::path(::testing::TempDir()) / "rd_png_round_trip.png";
    ASSERT_TRUE(write_png(path.string(), b));
    Bitmap back;
    ASSERT_TRUE(read_png(path.string(), back));
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(back.at(x, y), b.at(x, y)) << x << "," << y;
    std::filesystem::remove(path);
}

TEST(Png, FailuresAreReportedNotThrown) {
    Bitmap out;
    EXPECT_FALSE(read_png("/nonexistent/dir/none.png", out));
    EXPECT_FALSE(write_png("/nonexistent/dir/none.png", Bitmap(2, 2)));
    EXPECT_FALSE(write_png(::testing::TempDir() + "/empty.png", Bitmap()));
}

}  // namespace
}  // namespace rd
