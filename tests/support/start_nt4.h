// An installed NT 4.0 started as the player sees it: the boot onto the
// "Begin Logon" box, Ctrl+Alt+Delete, the administrator's name and the
// password of a fresh start typed in, Enter on OK, and the logon waited out
// to the desktop, where the Welcome window that greets the logon is closed
// by its close button. The pointer is left where it was.
#pragma once
#include "support/harness.h"

namespace rd::test {

void boot_nt4_desktop(Harness& h);

// Closes the Welcome window a logon opens, by a press on its close button.
void close_welcome_nt4(Harness& h);

}  // namespace rd::test
