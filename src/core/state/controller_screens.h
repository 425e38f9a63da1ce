// Values of the controller's own screens (boot, restart, chooser, overlay
// timers, debug menu). The reset gives each its start value.
#pragma once
#include <string>
#include "core/fixed_array.h"
#include "core/watched.h"

namespace rd {

// Globals inherits this record, so its fields are reached through g.global, and their names must
// stay distinct from those in its sibling bases or unqualified access becomes ambiguous.
struct ControllerScreenGlobals {
    bool operator==(const ControllerScreenGlobals&) const = default;
    int exiting = 1;
    int openprogram = 0, openprogram2 = 0, openprogram3 = 0;
    int _glX = 0, _glY = 0, _voypor = 0;
};

// A base of ControllerState, so code reads these fields directly on the state. The defaulted
// comparison covers each field, so a field added here also counts when two whole states are
// compared.
struct ControllerScreenValues {
    bool operator==(const ControllerScreenValues&) const = default;
    int installani = 0, again = 0;
    int relojmin = 0, relojseg = 0, relojhour = 0;
    int avoidc = 0;
    int J31menu = 0, J31menu2 = 0, J31prevactive = -1, J31bigger = 1, J31MSAVPAUSED = 0;
    int calctMdot = 0;
    std::string calctop;
    std::string calcstring = "0";
    int errorblue2 = 0, XPbar1 = 0, w81color = 17, JXPIGNORE3 = 0;
    std::string stickytext;
    int pressedme = 0, repeatme = 1, mepause = 0;
    std::string flashing;
    int minimize = 0, minimize2 = 0, minimize3 = 0;
    int xpfinish = 39;
    Watched minetime2{1};
    // Both take part in the comparison, so two states that differ only in these draws are unequal.
    int cpum = 0, ramm = 0;            // random at each reset
    int _timetonormal = 0, _timetoid = 0;
    int themebckg = 0, sliding = 0, slidingtime = 0, themetime = 5999;
    int adapter = 0;
    FixedArray<int, 10> gadp;
    int rcliX = 0, rcliY = 0, rcliA = 0;
    int winchanger = 0, _allp = 0;
    int _progtemp = 0, _progtemp2 = 0, _progtemp3 = 0;
    int _nockmous = 0, _nockkey = 0, _nocktouch = 0;
    int _timermous = 0, _timerkey = 0, _timertouch = 0;
    int contrler = 0, _agif = 0;
    int curX = 0, curY = 0;
    int chklevel = 0, J19cont = 0;
    // One entry per window, kWindows long, so these share the index range of the other WinArray
    // fields.
    WinArray<int> M31PX, M31PY, M31SX, M31SY;
    int mx = 0, my = 0, mxp = 0, myp = 0;
};

}  // namespace rd
