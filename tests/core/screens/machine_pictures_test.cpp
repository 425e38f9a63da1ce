// What the machine's screens show: the loader's highlight is an inverse bar on
// its row, the chooser shows one picture per medium it offers, and the
// firmware and the loader draw in the text mode's grey on black.
#include <gtest/gtest.h>

#include <string>

#include "core/bootfile.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "core/screens/machine_table.h"
#include "core/screens/text_mode.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace rd {
namespace {

const EditionRoles kXpStandIn = test::stand_in_edition();

// Pixels of a colour within one text row, between two columns.
int colour_in_row(const Bitmap& b, int row, int col1, int col2, int colour) {
    int n = 0;
    for (int y = text_y(row); y < text_y(row) + kTextCellH; ++y)
        for (int x = text_x(col1); x < text_x(col2); ++x) n += test::colour_at(b, x, y) == colour;
    return n;
}

TEST(MachinePictures, TheHighlightedLoaderRowIsAnInverseBar) {
    test::Harness h;
    h.editions.set("xp", &kXpStandIn);
    h.g.files.write(kBootFileName, "0/0/0/0/1/");
    show_boot_manager(h.g);
    h.frame();
    const Bitmap& screen = h.g.cv.screen();
    const int bar = colour_in_row(screen, 3, 7, 73, kTextGrey);
    EXPECT_GT(bar, 66 * kTextCellW * kTextCellH * 3 / 4);  // mostly grey, with black letters
    EXPECT_GT(colour_in_row(screen, 3, 8, 30, kTextBlack), 0);
    // The install row below is grey letters on black.
    EXPECT_LT(colour_in_row(screen, 4, 7, 73, kTextGrey), bar / 4);
    EXPECT_GT(colour_in_row(screen, 4, 8, 30, kTextGrey), 0);
}

TEST(MachinePictures, TheChooserShowsOnePicturePerOfferedMedium) {
    test::Harness h;
    h.editions.set("xp", &kXpStandIn);
    show_setup_chooser(h.g);
    h.frames(60);  // past the fade from black
    const size_t offered = offered_setup_media(h.g).size();
    ASSERT_GE(offered, 1u);
    // Media are drawn in rows of four below the heading; count the pictures by
    // their coloured pixels, which no text-mode line has.
    int coloured = 0;
    const Bitmap& screen = h.g.cv.screen();
    for (int y = 40; y < 300; ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const int c = test::colour_at(screen, x, y);
            coloured += c != kTextBlack && c != kTextGrey && c != kTextWhite && c != kTextDarkGrey;
        }
    EXPECT_GT(coloured, static_cast<int>(offered) * 2000);
}

}  // namespace
}  // namespace rd
