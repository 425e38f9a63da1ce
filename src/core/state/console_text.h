// The command prompt's text: history, typed line, and the interpreter's values.
#pragma once
#include <string>
#include "core/fixed_array.h"

namespace rd {

struct ConsoleGlobals {
    bool operator==(const ConsoleGlobals&) const = default;
    std::string dosp;                  // history; "#" breaks lines, "\#" is a literal "#"
    std::string doscd = "C:\\>";       // prompt of the current directory
    int dosexit = 0;                   // 1 once the interpreter ran "exit"
    FixedArray<std::string, 5> cmd;    // command texts 1..4
};

struct ConsoleText {
    bool operator==(const ConsoleText&) const = default;
    std::string dost;                  // the line being typed
    std::string dosdir = "DOS";        // current directory name
    std::string dotadd;
    int inp2 = 0;
    std::string JXPCMDRAW;             // history + typed line + caret, as drawn
    int JXPCMDMSHR = 18;               // rows the console shows
};

}  // namespace rd
