// The eight lists behind the NT 4.0 setup's copy screens. Nothing is copied:
// each list is the scripted content of its screen, paced by the step clock,
// and JNT4filelist1 sets the three values the screen draws (NT4file, NT4dir,
// NT4perc) for one tick.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace rd {

struct Game;

// One row: the ticks it holds (both included), the file, and the target and
// progress it sets; a row without a target or progress leaves that value.
// In a target, a leading "L:\D" stands for the installation drive and
// directory, "L:\" for the drive alone and "W" for the web publishing root.
struct CopyRow {
    int first = 0, last = 0;
    std::string_view file;
    const char* target = nullptr;
    int progress = -1;
};

inline constexpr int kCopyListCount = 8;

// The rows of list 0 to 7; an empty span for any other number.
std::span<const CopyRow> copy_list(int list);

// A target of a row with the installation drive, directory and web root put in.
std::string copy_target(const Game& g, std::string_view target);

// Sets NT4file, NT4dir and NT4perc from the row of list that holds tick; a
// tick in no row, or a list outside 0 to 7, changes nothing.
void JNT4filelist1(Game& g, int tick, int list);

}  // namespace rd
