/*
 * Boots the 3.1 desktop and clicks control menus at points worked out from the window's frame
 * geometry and current position.
 */
#include "support/start31.h"

#include <gtest/gtest.h>

#include "win31/shell/phase.h"
#include "win31/windows/window_frame.h"
#include "win31/windows/window_table.h"

namespace rd::test {

namespace {

constexpr int kRowStep = 15, kFirstRowDy = 1, kRowMiddle = 7;

Rect control_box(const Harness& h, int w) {
    const FrameGeometry31& f = frame_geometry(kWindows31[static_cast<size_t>(w)].frame);
    return control_menu_box(f).moved(h.g.W31PX[w], h.g.W31PY[w]);
}

}  // namespace

void boot_31_desktop(Harness& h) {
    ASSERT_TRUE(h.start("31", StartMode::Boot));
    // Gives up after kLogoFrames31 + 2 frames; the assertion below then reports it.
    for (int f = 0; f <= kLogoFrames31 + 1 && !desktop_phase_31(h.g); ++f) h.frame();
    ASSERT_TRUE(desktop_phase_31(h.g));
}

void click_control_box_31(Harness& h, int w) {
    const Rect box = control_box(h, w);
    h.click((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
}

void click_control_row_31(Harness& h, int w, int row) {
    const Rect box = control_box(h, w);
    // Rows count from 0: row 0 is clicked 1 + 7 = 8 px below the box, row 2 at 1 + 30 + 7 = 38.
    h.click(box.x1 + 40, box.y2 + kFirstRowDy + kRowStep * row + kRowMiddle);
}

}  // namespace rd::test
