// Calculator records. Every value is a text, turned into a number only for a
// computation. CalculatorGlobals holds the global. value.
#pragma once
#include <string>

namespace rd {

struct CalculatorState {
    bool operator==(const CalculatorState&) const = default;
    std::string calcdigit = "0";   // the display
    std::string calctemp;          // first operand of a pending operation, "" none
    std::string calcop;            // pending operator "+", "-", "*", "/", "" none
    int calcwrite = 0;             // 1 while an entry is being typed
    int calcdot = 0;               // 1 once "." is in the current entry
    std::string calcM = "0";       // memory
    int calcMdot = 0;              // decimal-point flag stored with the memory
    std::string calcclpbrd;        // the 3.1 calculator's clipboard text
};

struct CalculatorGlobals {
    bool operator==(const CalculatorGlobals&) const = default;
    std::string inputting;         // a key waiting for the controller, "" none
};

}  // namespace rd
