// The 3.1 Anti-Virus (window 10): the drive list with its selection, the
// status panel whose counts follow the selected drive, the Detect and Detect
// and Clean buttons and the Scan, Options and Help menus. A press on a drive
// row selects it (J31MSAVM: C: 1, A: 2); a scan with a drive selected records
// today's date as the last scan's (J31MSAVF).
#pragma once
#include "win31/windows/drop_down.h"

namespace rd {

struct Game;

inline constexpr int kAntiVirus31 = 10;
inline constexpr int kDriveC31 = 1, kDriveA31 = 2;

void paint_anti_virus31(Game& g);
void press_anti_virus31(Game& g);

// Detect, or Detect and Clean: with a drive selected the last scan is today's.
void scan_drive31(Game& g);

extern const MenuBar31 kAntiVirusMenuBar31;

}  // namespace rd
