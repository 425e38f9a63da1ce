// The NT 4.0 desktop's left press, stage by stage: the close box and the
// minimise and maximise boxes, the taskbar band, the modal guard, activation
// and drag, the desktop icons and the deactivation on the empty desktop.
#include <gtest/gtest.h>

#include "nt4/desktop/desktop.h"
#include "nt4/desktop/desktop_icons.h"
#include "nt4/desktop/desktop_nt4.h"
#include "nt4/desktop/window_frame.h"

namespace rd::test {
namespace {

using DesktopClickNt4 = DesktopNt4;

TEST_F(DesktopClickNt4, TheStartButtonOpensAndClosesTheStartMenu) {
    const Rect& b = kStartButtonNt4;
    h.click((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    EXPECT_EQ(g.global._program, 1);
    h.click((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    EXPECT_EQ(g.global._program, 0);
}

}  // namespace
}  // namespace rd::test
