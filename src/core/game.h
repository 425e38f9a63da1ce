// The game: the whole simulated machine state plus the services that the front
// end or a test hands in. A freshly constructed Game is the game before any reset.
#pragma once
#include <cstdint>
#include "core/editions.h"
#include "core/painting_repeat.h"
#include "core/state.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/objects.h"
#include "platform/services.h"
#include "platform/sprites.h"

namespace rd {

struct Game : ControllerState {
    Game();                            // unpredictable random seed
    explicit Game(uint64_t seed);      // fixed seed, for tests and replays
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    SpriteBank sprites;
    FontTable fonts;
    Canvas cv{sprites, fonts};
    Audio audio;
    Clock clock;
    Random rng;
    TextFiles files;
    ObjectWorld objects;
    Rooms rooms;
    IntPrompt prompt;
    bool debug_menu = false;           // --debug
    // The editions this machine offers: the game's own, or a test's.
    EditionCatalogue catalogue = edition_catalogue();
    const EditionRoles* edition = nullptr;  // the running edition, none before the first start
    int edition_slot = -1;                  // its slot in the catalogue
    PaintingRepeat painting;                // whether a frame may show the last painting again
};

}  // namespace rd
