// The edition reset and the restart.
#pragma once

namespace rd {

struct Game;

// Mode 0 rebuilds the edition state of the running edition (g.edition) and ends
// with its default window geometry; any other mode does nothing. Keeps ops,
// global.level, the typed answers, the boot-manager values, the sound flag
// and the overlay settings, except the touch click side and offered inputs.
void resetvar(Game& g, int mode);

// Restart: switches the input overlay off, goes to the restart screen
// (global.level -7) and resets the running edition.
void reiniciar(Game& g);

}  // namespace rd
