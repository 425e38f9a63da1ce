// The edition catalogue: one slot for every edition the machine knows, with
// the roles of each edition that is built. This is the one file that includes
// the editions' roles headers; building an edition takes its own folder and
// its roles in its slot here, nothing in the controller. The slots keep the
// order of the boot-manager file's installed slots, and a medium is its frame
// of the setup_media picture.
#include "core/editions.h"

#include <iterator>

#include "ed95/shell/roles.h"
#include "nt4/desktop/roles.h"
#include "server/roles.h"
#include "vista/shell/roles.h"
#include "w2k/roles.h"
#include "win31/roles.h"
#include "xp/roles.h"

namespace rd {

namespace {

// The boot manager's rows and the chooser's captions name each edition as
// that system's own texts write its name.
// clang-format off
constexpr EditionSlot kEditionSlots[] = {
    {.name = "31",     .boot_row = "Windows 3.1",                         .caption = "Windows 3.1",                .medium = 0, .ops = kOps31,          .roles = &kWin31Roles},
    {.name = "95",     .boot_row = "Microsoft Windows 95",                .caption = "Windows 95",                 .medium = 1, .ops = kOps95,          .roles = &kWin95Roles},
    {.name = "nt4",    .boot_row = "Windows NT Server Version 4.00",      .caption = "Windows NT#Server 4.0",      .medium = 2, .ops = kOpsNt4,         .roles = &kNt4Roles},
    {.name = "2000",   .boot_row = "Microsoft Windows 2000 Professional", .caption = "Windows 2000#Professional",  .medium = 3, .ops = kOpsMeSounds,    .roles = &kWin2000Roles},
    {.name = "xp",     .boot_row = "Microsoft Windows XP",                .caption = "Windows XP",                 .medium = 4, .ops = kOpsXp,          .roles = &kXpRoles},
    {.name = "vista",  .boot_row = "Windows Vista (tm) Home Premium",     .caption = "Windows Vista#Home Premium", .medium = 5, .ops = kOpsVista,       .roles = &kVistaRoles},
    {.name = "server", .boot_row = "Windows Server",                      .caption = "Windows Server",             .medium = 6, .ops = kOpsVistaSounds, .roles = &kServerRoles},
};
// clang-format on
static_assert(std::size(kEditionSlots) == kEditionCount, "one slot for each installed slot of the boot-manager file");

}  // namespace

EditionCatalogue edition_catalogue() { return EditionCatalogue(kEditionSlots); }

}  // namespace rd
