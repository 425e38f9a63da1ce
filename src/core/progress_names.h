// The names a setup screen shows beside its progress: the driver being loaded
// (from the list the running edition's roles name) and the file being copied
// (by list kind), each looked up from the screen's progress counter. The NT 4.0
// text-mode setup is their first caller; the later setups call them too.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace rd {

struct Game;

// One name and the counters it is shown for, from included, to excluded; the
// XP file list passes its names twice, so its rows hold a second range (0 to 0
// for a name that shows only the first time).
struct ProgressName {
    std::string_view name;
    int from = 0, to = 0;
    int from2 = 0, to2 = 0;
};

// The driver lists a text-mode setup may show; which one is an edition's own
// (EditionRoles::setup_drivers).
enum class SetupDrivers {
    None,             // no driver names
    Nt4,              // the NT 4.0 setup's drivers and components
    LaterGeneration,  // a later generation's bus, ACPI, USB and storage drivers
};

// The names of a driver list; None's is empty.
std::span<const ProgressName> driver_names(SetupDrivers list);
// The list of copied-file names for a list kind, or an empty one.
std::span<const ProgressName> file_names(int kind);

// The name of the running edition's driver for counter, "" outside its list
// (and while no edition runs); also left in loaddriver.
std::string xploading1(Game& g, double counter);
// The name of the file of list kind for counter, "" outside it; also left in
// loaddriver.
std::string xploading2(Game& g, double counter, int kind);

}  // namespace rd
