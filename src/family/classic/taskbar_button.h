// One button of a classic taskbar (95, NT 4.0): the family's push button,
// held down while its window is active, with the window's icon and title on
// its face, the band's pending press, and (where the edition shows one) the
// tooltip with the whole title. The button faces, pictures, fonts and places
// are the edition's data.
#pragma once
#include <string_view>

#include "core/taskbar_button.h"

namespace rd {

struct Game;

// A push button's painter, raised or held down (J95BT, J95BT2).
using ClassicButtonFace = void (*)(Game& g, int x, int y, int enabled, int w, int h, std::string_view caption,
                                   int dx, int dy, int colour);

struct ClassicTaskbarButton {
    void (*describe)(Game& g, int w) = nullptr;  // the frame's description of w (XPWNAME, XPICOP)
    TaskbarPress press{};
    ClassicButtonFace raised = nullptr, held = nullptr;
    const char* icon = "";                  // the window's small icon, by XPICOP
    int icon_dx = 0, icon_dy = 0;
    int text_dx = 0, bare_text_dx = 0;      // the title beside the icon, or alone
    int text_dy = 0;
    const char* font = "", *active_font = "";
    bool tooltip = false;                   // hovering asks for the whole title
    int tooltip_rise = 0;                   // above the pointer
};

// Draws the button of window w in slot `slot` at x, y and carries out a
// pending press that lies on it (or, as the last button, one that hit none).
// The look is decided before the press is carried out: a button pressed to
// minimise its window still looks pressed in this frame, and shows what w
// was before the press.
void paint_classic_taskbar_button(Game& g, const ClassicTaskbarButton& b, int w, int x, int y, int width, int height,
                                  int slot);

}  // namespace rd
