// The faces of the XP tools with pages: the DirectX Diagnostic Tool
// (window 19: its opening question, then eight tabbed pages) and the System
// Configuration Utility (window 20: seven tabs). Their buttons and tabs stand
// on the boxes their press handler tests.
#pragma once
#include <span>

#include "xp/programs/face_parts.h"

namespace rd {

struct Game;

// The tabs' places of both tools, left to right; the configuration utility
// has the first seven.
// clang-format off
inline constexpr Rect kToolTabPlacesXp[] = {
    {.x1 = 7,   .y1 = 23, .x2 = 52,  .y2 = 38}, {.x1 = 52,  .y1 = 23, .x2 = 118, .y2 = 38},
    {.x1 = 119, .y1 = 23, .x2 = 167, .y2 = 38}, {.x1 = 168, .y1 = 23, .x2 = 212, .y2 = 38},
    {.x1 = 213, .y1 = 23, .x2 = 257, .y2 = 38}, {.x1 = 258, .y1 = 23, .x2 = 302, .y2 = 38},
    {.x1 = 303, .y1 = 23, .x2 = 353, .y2 = 38}, {.x1 = 354, .y1 = 23, .x2 = 419, .y2 = 38},
};
// clang-format on

std::span<const FaceControlXp> dxdiag_question_buttons_xp();
std::span<const FaceControlXp> dxdiag_buttons_xp();
std::span<const FaceControlXp> dxdiag_tabs_xp();   // pages 1 to 8
std::span<const FaceControlXp> msconfig_buttons_xp();
std::span<const FaceControlXp> msconfig_tabs_xp(); // tabs 0 to 6

void paint_dxdiag_xp(Game& g);
void paint_msconfig_xp(Game& g);

}  // namespace rd
