// The game: the whole simulated machine state plus the services that the front
// end or a test hands in. A freshly constructed Game is the game before any reset.
#pragma once
#include <array>
#include <cstdint>
#include "core/state.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/objects.h"
#include "platform/services.h"
#include "platform/sprites.h"

namespace rd {

struct EditionRoles;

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
    const EditionRoles* edition = nullptr;  // the running edition, none before the first start
    // Tests only: editions that take the built ones' place, by index in kEditionNames.
    std::array<const EditionRoles*, 7> edition_stand_ins{};
};

}  // namespace rd
