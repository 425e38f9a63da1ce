#include "win31/windows/read_me.h"

namespace rd {

// clang-format off
const std::string_view kReadMe31 =
    "README.WRI: NOTES ON THIS RELEASE#"
    "VERSION 3.1#"
    "_____________________________________#"
    "#"
    "This document holds late notes that did not reach the User's Guide#"
    "or the online Help in time for this release of Windows.#"
    "#"
    "Some memory-resident programs, loaded before Windows starts, do not#"
    "work very well with Windows or must be loaded in a certain way. Before you#"
    "run such a program with Windows, read the notes on memory-resident#"
    "programs in the file SETUP.TXT in your Windows directory.#"
    "#"
    "#"
    "USING WRITE TO VIEW THIS DOCUMENT#"
    "#"
    "You will find this document easier to read if you make the Write#"
    "window as large as it can be. To do so, click the Maximize button in#"
    "the upper-right corner of the window, or open the Control menu in the#"
    "upper-left corner (press Alt+Spacebar) and choose the Maximize#"
    "command.";
// clang-format on

}  // namespace rd
