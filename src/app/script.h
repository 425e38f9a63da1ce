// The headless runner's script: one command a line, parsed through before the
// first frame so that a bad line is reported before any frame runs, and parsed
// again a piece at a time as it runs, so a long script is held as its text and
// one piece of commands, never as a command for each of its lines.
//
// Timing. Pointer and key lines (move, press, down, up, key, type) only queue
// input; frames run on `wait N` (and on the runner's --frames N afterwards). A
// frame takes queued input in order and stops before anything that would need a
// second change of the same button, or a pointer move away from where a button
// changed in that frame, so every press and release lands where it was asked:
//   press X Y   the next frame has the left press at X,Y (the button held); the
//               frame after it has its release. `right` after X Y does the
//               same with the right button.
//   down X Y    the left press in the next frame; held until `up`.
//   up          the left release in the next frame that is free for it.
//   move X Y    the pointer is at X,Y from the next frame.
//   glide X1 Y1 X2 Y2 N
//               the pointer goes from X1,Y1 to X2,Y2 in a straight line over
//               the next N frames, a frame of its own at each step (at X1,Y1
//               in the first, at X2,Y2 in the last), so a held window or a
//               menu row under it follows on every frame.
//   key NAME    one key in the next frame.
//   type TEXT   the rest of the line, verbatim (a "#" in it is typed too).
// Keys, text and presses that share a frame keep the order of their lines.
// So `press 10 20` then `wait 2` runs the press frame and the release frame.
// Lines that do not queue input act at once, between frames: `shot FILE.png`,
// `print NAME[,NAME...]`, `install EDITION`, `boot EDITION`.
// "#" starts a comment on every line but `type`; blank lines are skipped.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/input.h"

namespace rd {

enum class ScriptOp : uint8_t { Wait, Move, Glide, Press, Down, Up, Key, Type, Shot, Print, Install, Boot };

// One line of a script. A long script is many of these, so a line costs its
// few numbers and its own text, no more: a print line keeps its list as written.
struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    bool right = false;               // press ... right
    Key key = Key::Enter;             // key
    int line = 0;                     // 1-based line in the script
    int frames = 0;                   // wait, glide
    int x = 0, y = 0;                 // move, press, down; glide: where it starts
    int to_x = 0, to_y = 0;           // glide: where it ends
    std::string text;                 // type: the text; shot: the file; install, boot: the edition;
                                      // print: the list of names
    std::vector<std::string> names() const;  // print: the names of the list
};
static_assert(sizeof(ScriptCommand) <= 64);

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;  // the first bad line; commands is then empty
};

ParsedScript parse_script(std::string_view text);

// The lines of a piece: few enough that a piece costs little, enough that
// handing them over costs nothing beside running them.
inline constexpr size_t kScriptPieceLines = 4096;
// Parses the script's lines in order and hands `take` each piece of at most
// kScriptPieceLines commands; a false from `take` stops it. The first bad
// line stops it too and is returned, its piece not handed over.
using ScriptPieceTaker = std::function<bool(const std::vector<ScriptCommand>& piece)>;
std::optional<ScriptError> parse_script_in_pieces(std::string_view text, const ScriptPieceTaker& take);

// "a, b,c" -> {"a", "b", "c"}, split only at commas outside brackets
// ("W[1,2],ops" -> {"W[1,2]", "ops"}); false when a name is empty.
bool split_names(std::string_view list, std::vector<std::string>& out);

// Both the script's `shot` and --screenshot write PNG files.
bool is_png_name(std::string_view file);

}  // namespace rd
