// What the 3.1 setup's copying box names for each value of its counter: the
// component being installed and the file being copied, from one table so that
// the two always belong together.
#pragma once
#include <climits>
#include <span>
#include <string>
#include <string_view>

namespace rd {

struct Game;

// One stretch of the counter: from `from` included to `below` excluded.
struct CopyRow31 {
    int from = 0;
    int below = 0;
    std::string_view component;
    std::string_view file;
};

inline constexpr int kNoBound = INT_MAX;  // the last row reaches every larger counter

// The rows in counter order, contiguous from 2 up.
std::span<const CopyRow31> copy_list31();

// The component of counter n, "" below 2; also left in loaddriver.
std::string loading31_d(Game& g, double n);
// The file of counter n, "" below 2; also left in loaddriver.
std::string loading31_f(Game& g, double n);

}  // namespace rd
