// The keys on the status line of a setup's text mode: what each caption says
// and the key the machine has for it (F8 and the like are Enter here), so
// the pointer can press a caption as the key would.
#pragma once
#include <span>
#include <string_view>

namespace rd {

enum class TextKey { Enter, Escape, Next, Previous, None };

struct TextLegend {
    std::string_view caption;
    TextKey key;
};

// The columns key i of a status line takes: the keys stand from column 2 on,
// two columns apart.
struct LegendCells {
    int col, cols;
};
constexpr LegendCells legend_cells(std::span<const TextLegend> legends, int i) {
    int col = 2;
    for (int k = 0; k < i && k < static_cast<int>(legends.size()); ++k)
        col += static_cast<int>(legends[static_cast<size_t>(k)].caption.size()) + 2;
    const bool known = i >= 0 && i < static_cast<int>(legends.size());
    return {.col = col, .cols = known ? static_cast<int>(legends[static_cast<size_t>(i)].caption.size()) : 0};
}

// The status lines more than one edition's text mode shows.
// clang-format off
inline constexpr TextLegend kNoLegends[]      = {{.caption = "", .key = TextKey::None}};
inline constexpr TextLegend kFormatLegends[]  = {{.caption = "ENTER=Continue", .key = TextKey::Enter},
                                                 {.caption = "ESC=Cancel",     .key = TextKey::Escape}};
inline constexpr TextLegend kRestartLegends[] = {{.caption = "ENTER=Restart Computer", .key = TextKey::Enter}};
// The welcome and the partition list of the setups whose F3 is "Quit".
inline constexpr TextLegend kQuitWelcomeLegends[]   = {{.caption = "ENTER=Continue",     .key = TextKey::Enter},
                                                       {.caption = "R=Repair",           .key = TextKey::None},
                                                       {.caption = "F3=Quit",            .key = TextKey::None}};
inline constexpr TextLegend kQuitPartitionLegends[] = {{.caption = "ENTER=Install",      .key = TextKey::Enter},
                                                       {.caption = "C=Create Partition", .key = TextKey::None},
                                                       {.caption = "F3=Quit",            .key = TextKey::None}};
// clang-format on

}  // namespace rd
