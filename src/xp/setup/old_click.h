// The press handler of the XP setup and welcome pages: a left press on a page
// that takes input moves the page, makes a choice, focuses an account field or
// shows the name page's error box. It runs before the desktop dispatcher on
// every left press of the edition; the Start menu's rows are its other part.
#pragma once
#include <span>
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr int kSetupLevelXp   = 7;
inline constexpr int kWelcomeLevelXp = 9;
inline constexpr int kNameErrorShown = 10;   // multipurposes on setup page 5 while the error box shows

// The boxes many pages share, raw pointer coordinates, every bound exclusive.
inline constexpr Rect kSetupNextBox   = {.x1 = 299, .y1 = 296, .x2 = 355, .y2 = 313};
inline constexpr Rect kSetupBackBox   = {.x1 = 243, .y1 = 296, .x2 = 299, .y2 = 313};
inline constexpr Rect kWelcomeNextBox = {.x1 = 455, .y1 = 329, .x2 = 474, .y2 = 350};
inline constexpr Rect kWelcomeBackBox = {.x1 = 9,   .y1 = 329, .x2 = 28,  .y2 = 350};
inline constexpr Rect kWelcomeSkipBox = {.x1 = 405, .y1 = 329, .x2 = 424, .y2 = 350};
inline constexpr Rect kNameErrorOkBox    = {.x1 = 253, .y1 = 250, .x2 = 308, .y2 = 266};
inline constexpr Rect kNameErrorCloseBox = {.x1 = 410, .y1 = 194, .x2 = 422, .y2 = 203};
inline constexpr int  kAccountFields = 5;
// clang-format on

// The two choices of welcome pages 3 to 5 (multipurposes 1 and 2).
struct ChoiceBoxes {
    int page;
    Rect first, second;
};
std::span<const ChoiceBoxes> welcome_choice_boxes();
// The choice boxes of a welcome page, or null for a page without choices.
const ChoiceBoxes* welcome_choices(int page);

// Account field k of welcome page 6.
constexpr Rect account_field_box(int k) { return {.x1 = 143, .y1 = 113 + 20 * k, .x2 = 244, .y2 = 125 + 20 * k}; }

// Whether the setup takes this name: not empty, and in lower case neither
// "administrator" nor "guest" (the whole text, blanks and all).
bool xp_setup_name_accepted(std::string_view name);

// Whether some account of welcome page 6 has a name.
bool some_account_named(const Game& g);

void JXPOLDCLICK(Game& g);

}  // namespace rd
