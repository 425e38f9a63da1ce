// What the simulated computer is, as its system pages tell it: the edition,
// the processor and the memory. The Welcome Center's details line up the same
// words in its own stored text.
#pragma once
#include <string_view>

namespace rd {

inline constexpr std::string_view kVistaEditionName = "Windows Vista (tm) Home Premium";
inline constexpr std::string_view kVistaProcessor = "Genuine Intel(R)CPU       T2500 @ 2.00Ghz";
inline constexpr std::string_view kVistaMemory = "2.00GB";
inline constexpr std::string_view kVistaSystemType = "32-bit Operating System";
inline constexpr std::string_view kVistaWorkgroup = "WORKGROUP";

}  // namespace rd
