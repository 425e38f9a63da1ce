// The keys on the status line of a setup's text mode: what each caption says
// and the key the machine has for it (F8 and the like are Enter here), so
// the pointer can press a caption as the key would.
#pragma once
#include <string_view>

namespace rd {

enum class TextKey { Enter, Escape, Next, Previous, None };

struct TextLegend {
    std::string_view caption;
    TextKey key;
};

}  // namespace rd
