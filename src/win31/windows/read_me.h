// The read-me document Write opens from Main's "Read Me" icon.
#pragma once
#include <string_view>

namespace rd {

// Twenty lines joined by "#", as Write shows them.
extern const std::string_view kReadMe31;

}  // namespace rd
