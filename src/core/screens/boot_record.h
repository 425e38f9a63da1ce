// The machine's own use of the boot-manager file: which editions are
// installed, which ran last, and the settings that last between runs. The
// meaning of every slot is in machine_table.h.
#pragma once

namespace rd {

struct Game;

// Reads the file afresh into global.datos. A missing, short or garbled file
// reads as 0 wherever it cannot be read, so nothing of an earlier read lingers.
void read_boot_record(Game& g);

// Stores one slot (through global.ead and global.eaw) and keeps global.datos in
// step with what was stored: a write that fails leaves it as the file has it.
// The other slots of the file stay as they are.
void write_boot_slot(Game& g, int slot, double value);

// Whether the last read found the setup of the catalogue's slot edition_index
// completed. Only a 1 counts; any other number is noise.
bool edition_installed(const Game& g, int edition_index);

// The edition started last as the last read found it, or -1.
int last_started_edition(const Game& g);

// The running edition's setup is complete: from now on the boot manager offers
// it. Every edition calls this once, at the moment its setup hands over to the
// installed system; a restart before that leaves the edition uninstalled.
void complete_setup(Game& g);

// Records the edition that is starting, so the boot manager highlights it next.
void remember_started_edition(Game& g, int edition_index);

// Puts the settings that the file holds into the game; a setting the file
// does not hold (or holds garbled) keeps its value.
void apply_saved_settings(Game& g);

// Stores every setting that differs from what the file was last known to
// hold. Runs once per frame; writes nothing while nothing changes, and nothing
// on the restart screen, where the restart itself has switched the overlay
// off and the next power-on brings the player's settings back.
void keep_settings(Game& g);

}  // namespace rd
