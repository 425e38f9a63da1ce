// NT 4.0's text-mode setup as data: its headings, its screens' texts and
// keys, the three licence pages, and the flow through the mass-storage,
// hardware and directory screens that only NT 4.0 shows.
#pragma once

namespace rd {

struct TextSetupData;

extern const TextSetupData kNt4TextSetup;

}  // namespace rd
