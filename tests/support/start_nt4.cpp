#include "support/start_nt4.h"

#include <gtest/gtest.h>

#include "nt4/desktop/desktop.h"

namespace rd::test {

namespace {

// The dialog takes keys once the step clock passes 200; the logon is decided
// 149 frames after OK.
constexpr int kListening = 200;
constexpr int kLogonFrames = 160;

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
}

}  // namespace rd::test
