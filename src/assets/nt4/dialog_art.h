// What the NT 4.0 dialog pictures draw their words and groups with: text in
// the dialog face, and etched group boxes with their captions.
#pragma once
#include <string_view>

#include "assets/pixel_art.h"

namespace rd::art {

// Text in msans7 from (x, y), black unless said.
void dialog_text(Canvas& c, int x, int y, std::string_view s, int colour = kBlack);

// An etched group box over x1..x2, y1..y2 with its caption on a patch of the face.
void group_box(Canvas& c, int x1, int y1, int x2, int y2, std::string_view caption);

}  // namespace rd::art
