// Which edition runs, its phase and its step, and the scratch values of the
// fixed screen being shown.
#pragma once
#include "core/ops.h"
#include "core/watched.h"

namespace rd {

struct EditionPhaseGlobals {
    bool operator==(const EditionPhaseGlobals&) const = default;
    int ops = kOpsNone;       // copy of ops, kept as the edition starts
    int level = 0;            // phase within the edition (-7 after a restart)
    double _fileloader = 0;   // step within the phase; steps such as 2.5 and 9.1 occur
    double _fileloader2 = 0;
    double _fileloader3 = 0;
    Watched _bios_time{0};  // frames spent in the current step
    int _bios_paused = 0;     // step clock saved while a box holds the step; 0 = not held
};

struct EditionPhase {
    bool operator==(const EditionPhase&) const = default;
    int ops = kOpsNone;       // the running edition's code (core/ops.h)
    int multipurposes = 0;
    int multipurposes2 = 0;
    int multipurposes3 = 0;
};

}  // namespace rd
