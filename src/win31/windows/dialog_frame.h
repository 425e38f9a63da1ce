// The 3.1 dialog frame: a dark outline round a band of the active title's
// colour, the title bar with its control-menu box and centred title, and the
// white inside. The exit box, the setup's boxes and the Control Panel's applet
// dialogs are drawn in it.
#pragma once
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct Game;

inline constexpr int kDialogBorder31 = 4;   // the outline and the frame's band
inline constexpr int kDialogTitleH31 = 14;

// The frame of a dialog at box; returns the inside below the title bar.
Rect paint_dialog_frame31(Game& g, const Rect& box, std::string_view title);
// The control-menu box of a dialog at box, as drawn.
Rect dialog_control_box31(const Rect& box);

}  // namespace rd
