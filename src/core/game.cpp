/*
 * Fills the sprite bank and the sounds on construction, with either seed.
 */
#include "core/game.h"
#include "assets/assets.h"

namespace rd {

Game::Game() {
    register_all_sprites(sprites);
    register_all_sounds(audio);
}

Game::Game(uint64_t seed) : rng(seed) {
    register_all_sprites(sprites);
    register_all_sounds(audio);
}

}  // namespace rd
