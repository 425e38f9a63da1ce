/*
 * Checks the size texts of the component pages: one component, a group's sum, the space needed and
 * the space available. The fixture loads the default selection and a partition size, and the tests
 * then change APPWNT and read the texts again.
 */
#include "nt4/setup/size_texts.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "nt4/setup/components.h"

namespace rd {
namespace {

struct SizeTexts : ::testing::Test {
    Game g{1};
    void SetUp() override {
        JNT4INAPP(g);
        // The size is kept as text. 64 MB are taken off it for the space available, so 1028 gives
        // 964.
        g.JNT4hddps = "1028";
    }
};

TEST_F(SizeTexts, GroupSumsAndTotals) {
    const char* want[] = {"8.1", "1.2", "0.0", "1.7", "0.0"};
    for (int group = 0; group < kComponentGroupCount; ++group) EXPECT_EQ(JNT4CHKMB(g, group), want[group]) << group;
    EXPECT_EQ(component_size_text(g, 0), "0.1");
    EXPECT_EQ(space_needed_text(g), "11.10 MB");
    EXPECT_EQ(space_available_text(g), "964 MB");
    // A group number past either end gives "0.0" and no read outside the table.
    EXPECT_EQ(JNT4CHKMB(g, 5), "0.0");
    EXPECT_EQ(JNT4CHKMB(g, -1), "0.0");
}

// A single component drops the decimal when its size is whole, "2", while a group's sum keeps it,
// "12.0".
TEST_F(SizeTexts, WholeSizesShowTheirDigits) {
    EXPECT_EQ(component_size_text(g, 25), "2");
    EXPECT_EQ(component_size_text(g, 28), "1");
    EXPECT_EQ(component_size_text(g, 19), "4.1");
}

TEST_F(SizeTexts, EverythingSelectedGivesWholeSumsWithOneDecimal) {
    for (int i = 0; i < kComponentCount; ++i) g.APPWNT[i] = 1;
    EXPECT_EQ(JNT4CHKMB(g, 0), "12.0");
    EXPECT_EQ(JNT4CHKMB(g, 4), "6.0");
    EXPECT_EQ(space_needed_text(g), "32.80 MB");
    for (int i = 0; i < kComponentCount; ++i) g.APPWNT[i] = 0;
    // With nothing selected the total loses its decimals too.
    EXPECT_EQ(space_needed_text(g), "0 MB");
}

// A component taken out and put back gives the same texts: the sums are
// counted in tenths, so no fraction builds up.
TEST_F(SizeTexts, DeselectedAndSelectedAgain) {
    g.APPWNT[7] = 0;  // Imaging, 2.9
    EXPECT_EQ(JNT4CHKMB(g, 0), "5.2");
    EXPECT_EQ(space_needed_text(g), "8.20 MB");
    g.APPWNT[7] = 1;
    EXPECT_EQ(JNT4CHKMB(g, 0), "8.1");
    EXPECT_EQ(space_needed_text(g), "11.10 MB");
}

}  // namespace
}  // namespace rd
