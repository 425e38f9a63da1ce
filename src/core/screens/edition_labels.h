// How the machine's own screens name each edition: the boot manager's row, and
// the caption under its setup disk or CD in the chooser, as each system's own
// texts write its name. Row k belongs to kEditionNames[k].
#pragma once
#include <iterator>
#include <string_view>

#include "core/screens/machine_table.h"

namespace rd {

struct EditionLabel {
    std::string_view name;       // as in kEditionNames
    std::string_view boot_row;   // the boot manager's row
    std::string_view caption;    // under the setup medium; "#" breaks the line
};

// clang-format off
constexpr EditionLabel kEditionLabels[] = {
    {.name = "31",     .boot_row = "Windows 3.1",                         .caption = "Windows 3.1"},
    {.name = "95",     .boot_row = "Microsoft Windows 95",                .caption = "Windows 95"},
    {.name = "nt4",    .boot_row = "Windows NT Server Version 4.00",      .caption = "Windows NT#Server 4.0"},
    {.name = "2000",   .boot_row = "Microsoft Windows 2000 Professional", .caption = "Windows 2000#Professional"},
    {.name = "xp",     .boot_row = "Microsoft Windows XP",                .caption = "Windows XP"},
    {.name = "vista",  .boot_row = "Windows Vista (tm) Home Premium",     .caption = "Windows Vista#Home Premium"},
    {.name = "server", .boot_row = "Windows Server",                      .caption = "Windows Server"},
};
// clang-format on

static_assert(std::size(kEditionLabels) == kEditionCount);

constexpr bool labels_in_edition_order() {
    for (int k = 0; k < kEditionCount; ++k)
        if (kEditionLabels[k].name != kEditionNames[k]) return false;
    return true;
}
static_assert(labels_in_edition_order(), "row k labels kEditionNames[k]");

}  // namespace rd
