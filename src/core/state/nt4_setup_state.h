// The NT 4.0 setup's answers, the TCP/IP octets, the optional-components table,
// the logon form and the Run box text.
#pragma once
#include <string>
#include "core/fixed_array.h"

namespace rd {

constexpr int kIpOctets = 12;

struct Nt4SetupState {
    bool operator==(const Nt4SetupState&) const = default;
    FixedArray<std::string, kIpOctets> JNT4IP;  // address, mask, gateway
    int JNT4vip2 = 0;                  // message box over TCP/IP Properties, 0 none
    int JNT4vipt = 0;                  // octet an out-of-range box refers to
    int JNT4vip = 0;                   //   and the value it names
    std::string JNT4run;               // Run box text
    WinArray<int> APPWNT;              // optional component selected
    WinArray<double> APPWNTSZ;         // its size in MB (one decimal)
    WinArray<std::string> APPWNTD;     // its description
    WinArray<std::string> J2TXT;       // keyboard-layout list texts
    std::string J2selected;            //   the chosen layout's name at the last draw
    FixedArray<int, 4> hardware_choice;  // text-mode setup: the chosen computer, display, pointer, layout
    int mecolor = 0;                   // Per Server connections; 2000 progress total
    int JNT4DType = 0;                 // 0 primary DC, 1 backup DC, 2 stand-alone
    int JNT4ED = 0;                    // repair disk: 0 yes, 1 no
    int JNT4INET = 0;                  // network: 0 none, 1 DHCP, 2 fixed address
    int JNT4II = 0;                    // web server: 0 install, 1 not
    std::string JNT4hddlet;            // installation drive letter
    std::string JNT4hddDir;            // system directory name
    std::string JNT4hddps;             // partition size in MB, as text
    std::string NT4file;               // copy screens: the file being copied
    std::string NT4dir;                //   its target
    int NT4perc = 0;                   //   progress, a percentage or a bar frame
    std::string JNT4UDir, JNT4FDir, JNT4GDir, JNT4IDir;  // web-server directories
    std::string JNT4workgroup;
    std::string JNT4backupadmin;
    std::string JNT4backuppass;        // password: drawn as "*", never written anywhere
    std::string JNT4admin;             // logon user name
    std::string passinput;             // logon password: drawn as "*", never written anywhere
};

}  // namespace rd
