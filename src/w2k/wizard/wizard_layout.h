// The page layout both 2000 wizards share (the setup wizard in window 0, the
// network identification wizard in window 2): the exterior page with its
// picture on the left, the interior page with its white header, the etched
// separators and the button row. Positions are relative to the window's
// origin; the window's width places the right ends.
#pragma once
#include <span>
#include <string_view>

#include "core/hit_test.h"
#include "platform/rect.h"

namespace rd {

struct Game;

// One push button of a page: its box from the window's origin, its caption
// and whether it answers.
struct PageButton {
    Rect box;
    std::string_view caption;
    bool enabled;
};

inline constexpr int kPageButtonW = 75, kPageButtonH = 23;
inline constexpr int kPageButtonsY = 349;
inline constexpr Rect kBackButton = Rect::sized(255, kPageButtonsY, kPageButtonW, kPageButtonH);
inline constexpr Rect kNextButton = Rect::sized(330, kPageButtonsY, kPageButtonW, kPageButtonH);
inline constexpr Rect kCancelButton = Rect::sized(416, kPageButtonsY, kPageButtonW, kPageButtonH);

// Both wizards' rectangle, centred on the 800 x 600 screen.
inline constexpr Rect kWizardRect = Rect::sized(148, 107, 504, 386);

// The raw pointer box of a control drawn at `control` in a window standing
// at `window`: where a press with the pointer's tip on it lands.
constexpr Rect raw_box(const Rect& window, const Rect& control) {
    return control.moved(window.x1, window.y1 - kRawControlDrop);
}

// The exterior page of window w: the white panel, the picture (frame of
// J2000stickers1), the heading in msans10 and the body in msans7.
void exterior_page(Game& g, int w, int picture_frame, std::string_view heading, std::string_view body);

// The interior page of window w: the white header band with the logo (frame
// of J2000logo1), the heading in msans7b and the sub-heading in msans7, and
// the separator under it.
void interior_page(Game& g, int w, int logo_frame, std::string_view heading, std::string_view sub_heading);

// An etched line from (x1, y) to (x2, y) of window w: the grey line over a
// white one a pixel lower and a pixel further in.
void page_separator(Game& g, int w, int x1, int x2, int y);

// The separator over the button row and the buttons, black captions.
void page_buttons(Game& g, int w, std::span<const PageButton> buttons);

// Text in black at (dx, dy) of window w in font.
void page_text(Game& g, int w, int dx, int dy, std::string_view font, std::string_view text);

}  // namespace rd
