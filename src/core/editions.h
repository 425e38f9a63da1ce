// The edition role table: every edition fills one EditionRoles with its scripts
// (frame painter, taskbar button, menus, click and key handlers, phase screen)
// and its data (typed fields, sounds, mine field), and the controller only
// ever calls the running edition through it. An edition that is not built has
// no roles in its slot of the catalogue; starting it is refused.
//
// Building an edition: write its `const EditionRoles` in its own folder
// (declared in a header there) and put its address in its slot in
// src/editions/catalog.cpp.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "core/engines/engines.h"
#include "core/ops.h"
#include "core/progress_names.h"
#include "core/sounds.h"
#include "core/typed_fields.h"

namespace rd {

struct Game;
struct TextSetupData;  // family/classic/text_setup/text_setup.h

using EditionHandler = void (*)(Game& g);
using EditionPredicate = bool (*)(const Game& g);
using WindowPainter = void (*)(Game& g, int w);
using TaskbarButtonPainter = void (*)(Game& g, int w, int x, int y, int width, int height, int slot);
using MenuPlacement = void (*)(Game& g, int id);
using WindowCloser = void (*)(Game& g, int w, int mode);

// Where the taskbar buttons go: the first button's top left, the height of every
// button, the room along the band and the gap between two buttons. The widths
// come from taskbar_button_width.
struct TaskbarLayout {
    int x = 0, y = 0;
    int height = 0;
    int room = 0;
    int gap = 0;
};

// One way into an edition: its first phase and the script that sets its first
// step (and whatever else the edition needs at that moment) after the reset.
// An edition whose setup (or start-up) is not built yet says so here; nothing
// offers that way in and starting it that way is refused.
struct EditionEntry {
    int level = 0;
    EditionHandler first_step = nullptr;
    bool built = true;
};

struct EditionRoles {
    int screen_w = 480, screen_h = 360; // logical screen of the edition

    // Start.
    EditionEntry install{};             // from its setup
    EditionEntry boot{};                // as an installed system starts
    EditionHandler booted_by_machine = nullptr; // after boot's first step, when the boot manager started it
    EditionHandler default_geometry = nullptr; // called last by resetvar(0)
    EditionHandler after_reset = nullptr;      // tables the controller applies itself (2000, server)
    EditionPredicate desktop_phase = nullptr;  // windows are open, the desktop dispatcher runs
    EditionHandler phase_machine = nullptr;    // each frame: the steps that no script leaves
    EditionPredicate ends_fade_in = nullptr;   // its own screens that end the start-up fade-in once opaque

    // Drawing, in the order the controller calls them.
    EditionHandler paint_screen = nullptr;           // the phase's own screen
    WindowPainter frame_painter = nullptr;           // one open window
    EditionHandler paint_taskbar = nullptr;          // band, Start button, clock
    TaskbarButtonPainter taskbar_button = nullptr;   // one used slot
    TaskbarLayout taskbar{};
    EditionHandler paint_start_menu = nullptr;       // while global._program is 1
    MenuPlacement menu_placement = nullptr;          // open menu levels 1-3
    bool tooltip = false;                            // the shared tooltip is drawn
    WindowCloser window_closer = nullptr;            // the window menu's actions (modes 0-4)
    bool busy_from_painters = false;                 // painters set the link pointer anew each frame
    EditionPredicate pointer_hidden = nullptr;       // the phase's screen shows no pointer (a text mode, black)

    // Input.
    EditionHandler fixed_click = nullptr;            // fixed screens, Start-menu rows
    EditionHandler desktop_click = nullptr;          // desktop phase only
    bool desktop_click_first = false;                // the dispatcher runs before the fixed screens
    EditionHandler after_desktop_click = nullptr;    // presses a window takes from the controller
    EditionHandler right_click = nullptr;            // desktop phase only
    EditionHandler key_enter = nullptr;
    EditionHandler key_escape = nullptr;
    EditionHandler key_space = nullptr;
    EditionHandler key_next = nullptr;
    EditionHandler key_previous = nullptr;
    EditionHandler key_ctrl_alt_del = nullptr;
    bool tab_focus = false;                          // Tab moves tabIndex over 0..tabLimit

    // Data the controller's shared code reads.
    std::span<const TypedFieldRow> typed_fields{};   // the fields that take typed text, first match wins
    std::span<const std::string_view> secret_names{}; // values that hold a password, printed only as stars
    SoundSet sounds{};                               // what JPCsnd plays for each code
    MineFieldLayout mines{};                         // the mine game's field in the edition's window
    CardPictures cards{};                            // the pictures its card game draws
    SetupDrivers setup_drivers = SetupDrivers::None; // the driver names its text-mode setup shows (xploading1)
    const TextSetupData* text_setup = nullptr;       // its text-mode setup's screens, if it has one
};

enum class StartMode { Install, Boot };

// One edition the machine knows: how its own screens name it, its code and,
// once it is built, its roles.
struct EditionSlot {
    std::string_view name;                // as the player names it: "95", "nt4" ...
    std::string_view boot_row;            // the boot manager's row
    std::string_view caption;             // under its setup medium in the chooser; "#" breaks the line
    int medium = 0;                       // its frame of the setup_media picture
    int ops = kOpsNone;                   // written to ops as the edition starts
    const EditionRoles* roles = nullptr;  // nullptr while the edition is not built
};

// Every edition the machine knows, one slot each, in the order of the
// boot-manager file's installed slots.
inline constexpr int kEditionCount = 7;
using EditionCatalogue = std::span<const EditionSlot, kEditionCount>;

// The editions as the game is built. Defined above the editions, in
// src/editions/catalog.cpp, the one file that includes their roles headers;
// declared here so that the controller asks for them without including any.
EditionCatalogue edition_catalogue();

// The slot of a name, or -1.
int edition_index(EditionCatalogue editions, std::string_view name);
// Whether the slot (or the slot of the name) holds a built edition.
bool edition_built(EditionCatalogue editions, int index);
bool edition_built(EditionCatalogue editions, std::string_view name);

// Whether the slot holds a built edition whose way in for mode is built.
bool edition_startable(EditionCatalogue editions, int index, StartMode mode);
// Why the edition of that name cannot be started that way ("" when it can):
// an unknown name, an edition that is not built, or one whose setup or
// start-up is not built yet.
std::string edition_start_error(EditionCatalogue editions, std::string_view name, StartMode mode);

// Starts the built edition in slot index of g.catalogue: ops and the phase,
// the reset, the controller's own tables, the first step; the screen takes the
// edition's size. Does nothing for a slot that cannot be started that way.
void start_edition(Game& g, int index, StartMode mode);
// The same by name; false with the reason in error (edition_start_error),
// leaving the game as it was.
bool start_edition_by_name(Game& g, std::string_view name, StartMode mode, std::string& error);

// Width of each of count taskbar buttons: the widest of the caption cuts 121,
// 101, 84 and 67 that lets all of them fit the room, else what fits.
int taskbar_button_width(const TaskbarLayout& layout, int count);

// Whether the running edition is in its desktop phase.
bool in_desktop_phase(const Game& g);

}  // namespace rd
