// An installed NT 4.0 started as the player sees it: the boot onto the
// "Begin Logon" box, Ctrl+Alt+Delete, the administrator's name and the
// password of a fresh start typed in, Enter on OK, and the logon waited out
// to the desktop. The pointer is left where it was.
#pragma once
#include "support/harness.h"

namespace rd::test {

void boot_nt4_desktop(Harness& h);

}  // namespace rd::test
