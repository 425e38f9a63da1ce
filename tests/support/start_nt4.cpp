#include "support/start_nt4.h"

#include <gtest/gtest.h>

#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/window_frame.h"

namespace rd::test {

namespace {

// The dialog takes keys once the step clock passes 200; the logon is decided
// 149 frames after OK.
constexpr int kListening = 200;
constexpr int kLogonFrames = 160;
// The ring a press leaves on the screen has faded after this many frames.
constexpr int kPressMarkFrames = 11;

}  // namespace

void boot_nt4_desktop(Harness& h) {
    ASSERT_TRUE(h.start("nt4", StartMode::Boot));
    h.key(Key::CtrlAltDel);
    h.type("Administrator");
    h.key(Key::Tab);
    if (!h.g.global._userpass.empty()) h.type(h.g.global._userpass);
    while (h.g.global._bios_time <= kListening) h.frame();
    h.key(Key::Enter);
    for (int i = 0; i < kLogonFrames && !desktop_phase_nt4(h.g); ++i) h.frame();
    EXPECT_TRUE(desktop_phase_nt4(h.g)) << "the logon did not reach the desktop in " << kLogonFrames << " frames";
    close_welcome_nt4(h);
}

void close_welcome_nt4(Harness& h) {
    const int w = kWelcomeWindowNt4;
    ASSERT_EQ(h.g.JXPWactive, w) << "the logon did not greet with the Welcome window";
    const int right = h.g.W31PX[w] + h.g.W31SX[w];
    const int x = h.g.global._posX, y = h.g.global._posY;
    h.click(right - kCloseFromRightNt4 + kCaptionButtonWNt4 / 2, h.g.W31PY[w] + kCaptionButtonTopNt4 + 7);
    // The release, the pointer back where the logon left it, and the press's
    // ring faded, so the desktop stands as the logon left it.
    h.move(x, y);
    h.frames(kPressMarkFrames);
    ASSERT_EQ(h.g.W31MZ[w], 1) << "the Welcome window's close button did not close it";
}

}  // namespace rd::test
