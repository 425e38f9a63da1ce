// The command prompt's text: trimming the history to the visible rows, and
// the interpreter that answers a typed line as the MS-DOS Prompt of a 95 DOS
// box would, over a simulated drive. Typed text is only ever data.
#pragma once
#include <string>
#include <string_view>

namespace rd {

struct Game;

// Removes one character from the front of global.dosp for each line break
// found in it, at most rows of them, recounts global.sharps and composes
// JXPCMDRAW = global.dosp + dost + inp.
void JXPCMDTXT(Game& g, int rows);

// What a console painter does every frame before it draws JXPCMDRAW: the
// rows it shows become JXPCMDMSHR, and a history longer than that is trimmed
// (a few characters a frame, see JXPCMDTXT); otherwise JXPCMDRAW is composed
// as it stands.
void compose_console(Game& g, int rows);

// Runs the line in dost (as the typed field keeps it, a "#" as "\#"): appends
// it and its output to global.dosp, ending with the prompt the next line
// follows; clears dost; recounts global.sharps.
void chkcmd(Game& g);

// A text as one history line: every "#" written "\#" so it shows as itself.
std::string console_escape(std::string_view text);

}  // namespace rd
