// The boot-manager file: 25 numeric slots kept in the working directory from
// one run to the next, as one line "n/n/.../n/" without a line end.
#pragma once
#include <string_view>
#include <vector>

namespace rd {

struct Game;

inline constexpr const char* kBootFileName = "bootmgr.dat";

// Fills global.datos from the file. Slots the file does not hold (a short or
// missing file) keep their values; a field that is not a number reads as 0;
// fields past the 25th are ignored.
void leerarchivo(Game& g);

// Stores global.eaw in slot global.ead of the file, keeping the other slots
// (missing ones written as 0). A slot outside 0..24 changes no field. The file
// is replaced as a whole, so a failed write leaves the old one intact; false
// when it failed, which the file services have told on standard error.
bool escribirarchivo(Game& g);

// The "/"-ended fields of a line as numbers, at most max_fields of them.
std::vector<double> split_boot_line(std::string_view line, int max_fields);

}  // namespace rd
