// 2000's text-mode setup as data: its heading, the screens it shows (the
// drivers loading, the welcome, the licence, the partition and its file
// system, formatting, examining, copying and the restart's countdown) with
// their keys, and the later generation's copy list.
#pragma once

namespace rd {

struct TextSetupData;

extern const TextSetupData kWin2000TextSetup;

}  // namespace rd
