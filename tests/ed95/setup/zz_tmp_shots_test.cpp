/*
 * Places the game at twenty chosen steps in turn, runs one frame at each and writes the screen to
 * a PNG, with no expectations of its own.
 */
#include <gtest/gtest.h>
#include "platform/png.h"
#include "setup95.h"
namespace rd { namespace {
using test::Setup95;
TEST_F(Setup95, TmpShots) {
    struct S { int level; double step; int clock; const char* name; };
    // The first two rows differ only in clock, 10 against 100, showing one step at two moments.
    const S shots[] = {{10, 4, 10, "f0_wait"}, {10, 4, 100, "f1_safe"}, {4, 15, 10, "f2_exit_text"}, {4, 2, 3, "f3_licence"},
                       {4, 3, 3, "f4_wizard"}, {4, 12, 3, "f5_components"}, {5, 7, 3, "f6_tz"}, {9, 3, 3, "f7_insert"},
                       {9, 14, 3, "f8_ready"}, {9, 20, 30, "f9_copying"}, {9, 5, 30, "g0_database"}, {5, 8, 3, "g1_done"},
                       {5, 3, 3, "g2_restart"}, {5, 4, 60, "g3_updating"}, {5, 1, 3, "g4_finished"}, {4, 8, 3, "g5_connect"},
                       {4, 14, 3, "g6_startcopy"}, {4, 10, 3, "g7_analyse"}, {4, 13, 3, "g8_disk"}, {4, 6, 30, "g9_space"}};
    for (const S& s : shots) {
        go(s.level, s.step, s.clock);
        // go() does not set this field, so a previous shot's value could carry over.
        g.global._fileloader2 = 1;
        // go() only sets fields; the frame must run before the capture.
        h.frames(1);
        write_png(std::string("/tmp/s95/") + s.name + ".png", g.cv.screen());
    }
}
}}
