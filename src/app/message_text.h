// Words from a script or the command line as they appear in a message: control
// bytes, C1 controls, the format characters that reorder or hide text (U+202E)
// and bytes that are not UTF-8 are shown escaped (\x1b), so a message never
// drives the terminal, and a long word is cut, so a message
// stays one readable line. File names are escaped but never cut: a cut name
// would point nowhere.
#pragma once
#include <string>
#include <string_view>

namespace rd {

inline constexpr size_t kMessageWordLimit = 80;  // characters shown before "..."

std::string message_word(std::string_view word);
std::string message_file_name(std::string_view name);

}  // namespace rd
