#include "nt4/desktop/content.h"

#include <span>

#include "core/game.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/run_box.h"
#include "nt4/setup/setup_phase.h"

namespace rd {

namespace {

using ContentBranch = void (*)(Game& g);

struct ContentRow {
    int w;
    ContentBranch paint;
};

// clang-format off
constexpr ContentRow kFirstLink[] = {
    {.w = kSetupWindowNt4, .paint = paint_nt4_setup_page},  // the setup wizard
};

constexpr ContentRow kProgramLink[] = {
    {.w = kRunBoxNt4,      .paint = paint_run_box_nt4},        // Run
    {.w = kRunErrorBoxNt4, .paint = paint_run_error_box_nt4},  // the run-error box
};
// clang-format on

void paint_row(Game& g, std::span<const ContentRow> rows) {
    for (const ContentRow& row : rows)
        if (row.w == g.window) {
            row.paint(g);
            return;
        }
}

}  // namespace

void JNT4CON(Game& g, int /*w*/) {
    paint_row(g, kFirstLink);
    JNT4CON2(g);
}

void JNT4CON2(Game& g) { paint_row(g, kProgramLink); }

}  // namespace rd
