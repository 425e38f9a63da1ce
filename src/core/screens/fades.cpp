#include "core/screens/fades.h"

#include "core/game.h"
#include "core/small_objects.h"

namespace rd {

void clear_fades(Game& g) {
    while (auto* f = g.objects.first_of<FadeOut>()) f->destroy();
    while (auto* f = g.objects.first_of<FadeIn>()) f->destroy();
}

void fade_up_from_black(Game& g) {
    // One cover at a time: a second fade under the first would show through it.
    clear_fades(g);
    spawn_fade_out(g);
}

}  // namespace rd
