/*
 * Plays the networking installation as a timed script, with one call of paint_tcpip_page a frame.
 * The phase in MULTIP[0] picks the status line and bar to draw, then the clock in _bios_time is
 * compared with thresholds to set the next phase, which shows from the following frame. The clock
 * starts again at 0 on entering and on leaving the file copy. With a fixed address the run waits
 * at phase 18, its clock held, until the properties box closes. The octet check stands apart from
 * the clock and leaves its finding in the JNT4vip fields.
 */
#include "nt4/setup/tcpip_properties.h"

#include <charconv>
#include <string>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/setup/copy_lists.h"
#include "nt4/setup/network_adapters.h"
#include "nt4/setup/step_clock.h"
#include "nt4/setup/tcpip_box.h"
#include "nt4/setup/wizard_parts.h"

namespace rd {

namespace {

// clang-format off
constexpr const char* kDhcpText =
    "If there is a DHCP server on your network, TCP/IP can be configured#to dynamically provide an IP address. If you are not sure, ask your#"
    "system administrator. Do you wish to use DHCP?";
constexpr int kBusy = 2;
constexpr int kAskDhcpAfter   = 15;
constexpr int kCopyEndFrames  = 759;
constexpr int kCopyList       = 0;
constexpr int kCopyTextBlue   = 16711680;
// The fill is NT4perc * 277 / 100 wide from x + 22. At 53 that is 146 pixels, to x + 168, which
// lies past the number's start at x + 155.
constexpr int kPercentWhiteAt = 53;   // the fill passes under the number from here
constexpr int kSignWhiteAt    = 57;   //   and under the "%" from here

// One phase of the run: its status line (web_server: the web server's line
// when it is installed) and its bar's frame.
struct TcpIpPhase {
    const char* status;
    int bar;
    bool web_server = false;
};
// Indexed by the phase number, so the order is fixed and phases 0 to 19 need a row. The bar falls
// back where a new group of messages begins, as from 28 to 11 between phases 8 and 9.
constexpr TcpIpPhase kPhases[] = {
    {.status = "Installing TCI/IP Protocol...",                               .bar = 4},
    {.status = "Installing NWLink IPX/SPX Compatible Transport...",           .bar = 7},
    {.status = "Installing Server...",                                         .bar = 10},
    {.status = "Installing Workstation...",                                    .bar = 13},
    {.status = "Installing NetBIOS Interface...",                              .bar = 16},
    {.status = "Installing RPC Configuration...",                              .bar = 19},
    {.status = "Installing RPC Configuration...",                              .bar = 21, .web_server = true},
    {.status = "Installing RPC Configuration...",                              .bar = 28, .web_server = true},
    {.status = "Installing RPC Configuration...",                              .bar = 28, .web_server = true},
    {.status = "Reading binding control data...",                              .bar = 11},
    {.status = "Migrating WinSock 1.1 to WinSock 2.0...",                      .bar = 26},
    {.status = "Migrating WinSock 1.1 to WinSock 2.0...",                      .bar = 28},
    {.status = "Storing binding configuration...",                             .bar = 4},
    {.status = "Storing binding configuration...",                             .bar = 17},
    {.status = "Storing binding configuration...",                             .bar = 26},
    {.status = "Querying components for binding review requests...",           .bar = 3},
    {.status = "NWLink IPX/SPX Compatible Transport is reviewing bindings...", .bar = 3},
    {.status = "TCP/IP Protocol is reviewing bindings...",                     .bar = 10},
    {.status = "Querying components for binding review requests...",           .bar = 24},
    {.status = "NBINFO.INF is reviewing bindings...",                          .bar = 26},
};

// A threshold of the run: past `above` the phase becomes `phase`, with the
// pointer `busy` (-1 leaves it).
struct PhaseStep {
    int above, phase, busy;
};
constexpr PhaseStep kFirstHalf[] = {   // phases 1 to 6, highest first
    {.above = 600, .phase = 6, .busy = -1},
    {.above = 500, .phase = 5, .busy = -1},
    {.above = 350, .phase = 4, .busy = -1},
    {.above = 250, .phase = 3, .busy = kBusy},
    {.above = 100, .phase = 2, .busy = 0},
    {.above = 10,  .phase = 1, .busy = kBusy},
};
constexpr PhaseStep kSecondHalf[] = {  // phases 8 to 17, highest first
    {.above = 800, .phase = 16, .busy = -1},
    {.above = 700, .phase = 15, .busy = -1},
    {.above = 600, .phase = 14, .busy = -1},
    {.above = 500, .phase = 13, .busy = -1},
    {.above = 350, .phase = 12, .busy = -1},
    {.above = 150, .phase = 11, .busy = kBusy},
    {.above = 100, .phase = 10, .busy = 0},
    {.above = 10,  .phase = 9,  .busy = kBusy},
};
constexpr int kFirstHalfEnd = 700, kSecondHalfEnd = 1200;
// The run tests these from the highest down. kTcpIpResumeClock, 1101, is just past kLastPhaseFrom,
// so a closed box leads into phase 19.
constexpr int kLastPhaseFrom = 1100, kBoxPhaseFrom = 990, kReviewPhaseFrom = 900;
// clang-format on

int phase_of(const Game& g) { return g.MULTIP[0].inum(); }
void set_phase(Game& g, int phase) { g.MULTIP[0].set(static_cast<double>(phase)); }

// Takes the first row the clock has passed, which is why the tables go from high to low. At 260
// the first half gives phase 3 and the busy pointer; at 10 or less no row matches and the phase
// stays.
template <size_t N>
void run_thresholds(Game& g, const PhaseStep (&steps)[N]) {
    for (const PhaseStep& s : steps)
        if (g.global._bios_time > s.above) {
            set_phase(g, s.phase);
            if (s.busy >= 0) g.global._busy = s.busy;
            return;
        }
}

void network_copy(Game& g) {
    show_dialog(g, kNetworkCopy, 239, 184, 321, 232);
    // The list entry changes every four frames: clocks 2 to 5 give 1 and 6 to 9 give 2. The texts
    // and NT4perc are read below, after this call.
    if (g.global._bios_time >= 1) JNT4filelist1(g, (g.global._bios_time + 2) / 4, kCopyList);
    text_in(g, 22, 36, g.NT4file, "msans7");
    text_in(g, 22, 62, g.NT4dir, "msans7");
    const int x = win_x(g), y = win_y(g);
    g.cv.set_colour(0);
    g.cv.rect(x + 21, y + 138, x + 299, y + 163, true);
    g.cv.set_colour(16777215);
    g.cv.rect(x + 22, y + 139, x + 298, y + 162);
    if (g.NT4perc > 0) g.cv.sprite_stretched("J31windows_1", 7, x + 22, y + 139, g.NT4perc * 277 / 100, 24);
    const std::string number = std::to_string(g.NT4perc);
    g.cv.set_font("msans7");
    g.cv.text_colour(x + 155, y + 142, number, g.NT4perc < kPercentWhiteAt ? kCopyTextBlue : 16777215);
    // The sign starts where the number ends, so the font must be set before text_width measures
    // it.
    g.cv.text_colour(x + 155 + g.cv.text_width(number), y + 142, "%", g.NT4perc < kSignWhiteAt ? kCopyTextBlue : 16777215);
    if (g.global._bios_time > kCopyEndFrames) {
        set_phase(g, 8);
        g.JXPWactive = 0;
        g.global._bios_time = 0;
    }
}

void run(Game& g) {
    const int phase = phase_of(g);
    const int t = g.global._bios_time;
    if (phase == 0) {
        // Phase 0 has no way out here: the question stays until kDhcpYes or kDhcpNo sets phase 1
        // and restarts the clock.
        if (t > kAskDhcpAfter) yes_no_question(g, kDhcpQuestion, 179, 237, 442, 126, 5, kDhcpText, 89, kAskDhcpAfter + 1);
    } else if (phase <= 6) {
        // Tested before the thresholds, whose row for 600 would otherwise hold phase 6 for good.
        if (t > kFirstHalfEnd) set_phase(g, 7), g.global._bios_time = 0;
        else run_thresholds(g, kFirstHalf);
    } else if (phase == 7) {
        network_copy(g);
    } else if (t > kSecondHalfEnd) {
        set_phase(g, 0);
        g.global._busy = 0;
        go_to_step(g, 23);
    } else if (t > kLastPhaseFrom) {
        set_phase(g, 19);
        g.global._busy = kBusy;
        g.multipurposes = 0;
    } else if (t > kBoxPhaseFrom) {
        // With DHCP the run just passes through this phase. With a fixed address the clock is held
        // again on each frame, so the same branch keeps painting the box until it closes.
        set_phase(g, kTcpIpPhaseBox);
        if (g.JNT4INET == 2) {
            g.global._busy = 0;
            hold_step_clock(g);
            paint_tcpip_box(g);
        }
    } else if (t > kReviewPhaseFrom) {
        // These are reset before the box can open: multipurposes at 0 is the fixed address, and
        // JNT4vip2 at 0 means no check is pending.
        set_phase(g, 17);
        g.multipurposes = 0;
        g.JNT4vip2 = 0;
    } else {
        run_thresholds(g, kSecondHalf);
    }
}

}  // namespace

// The phase indexes kPhases unchecked and must be 0 to 19.
const char* tcpip_status_line(const Game& g, int phase) {
    const TcpIpPhase& p = kPhases[phase];
    return p.web_server && g.JNT4II == 0 ? "Installing Microsoft Internet Information Server 2.0..." : p.status;
}

bool find_bad_octet(Game& g) {
    for (int i = kIpOctets - 1; i >= 0; --i) {
        const std::string& text = g.JNT4IP[i];
        if (text.empty()) continue;
        int v = 0;
        // from_chars leaves v at 0 when the text has no leading number or one too large for an
        // int.
        std::from_chars(text.data(), text.data() + text.size(), v);
        const bool first = i == 0 || i == 8;
        // For octets 0 and 8 kOctetBelowOne covers both ends of the range; JNT4vip tells them
        // apart, 0 being too low and 240 too high.
        const int kind = first && (v == 0 || v > 223) ? kOctetBelowOne : (!first && v > 255 ? kOctetAbove255 : 0);
        if (kind == 0) continue;
        g.JNT4vip = v, g.JNT4vipt = i, g.JNT4vip2 = kind;
        return true;
    }
    // The JNT4vip fields keep their former values when nothing is found.
    return false;
}

void paint_tcpip_page(Game& g) {
    if (g.global._fileloader != 22) return;
    const int phase = phase_of(g);
    installing_page(g, tcpip_status_line(g, phase), kPhases[phase].bar);
    run(g);
}

}  // namespace rd
