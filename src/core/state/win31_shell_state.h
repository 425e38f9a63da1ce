// The 3.1 shell: active window, modal box, drop-down menu, icon selection and
// the documents and settings of its small programs.
#pragma once
#include <string>
#include "core/fixed_array.h"
#include "core/state/filled.h"
#include "core/value.h"

namespace rd {

constexpr int kPifFields = 15;

// The PIF Editor's fields as a fresh machine has them: four empty texts, a
// check box, the memory sizes as texts, three check boxes and the last option.
inline FixedArray<Value, kPifFields> pif_defaults() {
    FixedArray<Value, kPifFields> a;
    for (int i = 0; i < 4; ++i) a[i] = Value::of("");
    a[4] = Value::of(0.0);
    a[5] = Value::of("128");
    a[6] = Value::of("0");
    a[7] = Value::of("0");
    a[8] = Value::of("640");
    a[9] = Value::of("1024");
    a[10] = Value::of("1024");
    for (int i = 11; i < 14; ++i) a[i] = Value::of(0.0);
    a[14] = Value::of(1.0);
    return a;
}

struct Win31ShellState {
    bool operator==(const Win31ShellState&) const = default;
    int J31winac = 1;                              // active 3.1 window
    int J31mactive = 0;                            // modal box or applet, 0 none
    int J31menuv1 = 0;                             // open drop-down menu (from 1)
    int J31menuv2 = 0;                             // its highlighted row
    int J31selicon = -1;                           // selected group icon, -1 none
    WinArray<int> J31seliconw = win_filled(-1);    // selected icon per window
    int J31seldesk = -1;                           // selected desktop icon, by its slot; -1 none
    WinArray<int> J31stack = win_filled(-1);       // the shown program windows, bottom first, packed
    std::string J31NTP;                            // Notepad text
    std::string J31WRT;                            // Write text
    int J31WRR = 0;                                // 1 while Write shows the read-me
    int J31MSAVM = 0;                              // Anti-Virus state
    std::string J31MSAVF;
    FixedArray<Value, kPifFields> J31PIFDATA = pif_defaults();
    // What the shell's helpers last answered, read by their callers; no reset
    // touches them, since each call sets them before they are read.
    int limicon = 0;                               // icons of the active group
    int J31progicon = 0;                           // a desktop icon's picture
    std::string J31progname;                       //   and its caption
};

}  // namespace rd
