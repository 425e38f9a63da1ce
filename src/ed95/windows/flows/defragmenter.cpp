// Disk Defragmenter (window 8), by MULTIP[8]: the opening progress box idle
// under the drive choice (-1) and analysing the drive for 50 frames (0), the
// dialog that says drive C needs no defragmenting (1), the run of 25 steps
// that can be paused, resumed and stopped (2), and the details view (3). The
// run keeps its own counters: the frames of a step in MULTIP3[8] and the
// picture's frame in MULTIPSRCH[8], so no screen that ran before the desktop
// can leave it a value that stalls it.
#include <algorithm>
#include <string>

#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "ed95/look/setup_pieces.h"
#include "family/classic/widgets.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/flows/flow_parts.h"
#include "ed95/windows/flows/flows.h"

namespace rd {

namespace {

enum State : int { kWaiting = -1, kAnalysing = 0, kDialog = 1, kRunning = 2, kDetails = 3 };

// clang-format off
constexpr int kAnalysisFrames   = 50;
constexpr int kLiveFrames       = 20;  // the opening's buttons are live this long, then greyed
constexpr int kSteps            = 25;
constexpr int kStepFrames       = 20;
constexpr int kPictureTurn      = 15;  // the frame of a step on which the picture moves on
constexpr int kPictureFrames    = 10;
constexpr int kPercentPerStep   = 100 / kSteps;
constexpr int kRunDone          = 51;  // where the finished step is parked
constexpr int kDoneCommand      = 106;
constexpr int kStopCommand      = 108;
constexpr int kRestartCommand   = 32;
constexpr Rect kDialogRect      = Rect::sized(42, 107, 295, 137);
constexpr Rect kRunRect         = Rect::sized(52, 117, 283, 117);

constexpr FlowButton kStop        = {.x = 10,  .y = 91,  .w = 78, .caption = "Stop"};
constexpr FlowButton kPause       = {.x = 102, .y = 91,  .w = 78, .caption = "Pause"};
constexpr FlowButton kResume      = {.x = 102, .y = 91,  .w = 78, .caption = "Resume"};
constexpr FlowButton kShowDetails = {.x = 194, .y = 91,  .w = 78, .caption = "Show Details"};
constexpr FlowButton kStart       = {.x = 21,  .y = 107, .w = 57, .caption = "Start"};
constexpr FlowButton kSelectDrive = {.x = 85,  .y = 107, .w = 57, .caption = "Select Drive"};
constexpr FlowButton kAdvanced    = {.x = 151, .y = 107, .w = 57, .caption = "Advanced..."};
constexpr FlowButton kExit        = {.x = 217, .y = 107, .w = 57, .caption = "Exit"};

constexpr FlowButton kDetailsButtons[] = {
    {.x = 312, .y = 292, .w = 78, .caption = "Stop"},
    {.x = 312, .y = 313, .w = 78, .caption = "Legend"},
    {.x = 394, .y = 292, .w = 78, .caption = "Pause"},
    {.x = 394, .y = 313, .w = 78, .caption = "Hide Details"},
};
// clang-format on

int state(const Game& g) { return g.MULTIP[kDefragmenter].inum(); }
int step(const Game& g) { return g.MULTIP2[kDefragmenter].inum(); }

// The picture, the bar and the percentage of the opening and of the run. A
// finished run shows the full bar and 100, not its parked step.
void progress(Game& g, int picture, int shown_step) {
    const int ox = g.W31PX[kDefragmenter], oy = g.W31PY[kDefragmenter];
    g.cv.sprite("J95defrag1", picture, ox + 3, oy + 22);
    const int s = std::clamp(shown_step, 0, kSteps);
    g.cv.sprite_stretched("mebarani1", s, ox + 76, oy + 38, 192, 14);
    look95::text(g, ox + 77, oy + 56, std::to_string(s * kPercentPerStep) + "% Complete");
}

void paint_opening(Game& g) {
    bool live = true;
    if (state(g) == kAnalysing) {
        const int frames = step(g);
        if (frames >= kAnalysisFrames) {
            // The analysis is done: the dialog takes the window's place.
            set_window_rect(g, kDefragmenter, kDialogRect);
            g.W31MZ[kDefragmenter] = 0;
            g.MULTIP[kDefragmenter].set(static_cast<double>(kDialog));
            return;
        }
        g.MULTIP2[kDefragmenter].set(static_cast<double>(frames + 1));
        live = frames + 1 <= kLiveFrames;
    }
    progress(g, 2, 0);
    paint_flow_button(g, kStop, live);
    paint_flow_button(g, kPause, live);
    paint_flow_button(g, kShowDetails, live);
}

void paint_dialog(Game& g) {
    const int ox = g.W31PX[kDefragmenter], oy = g.W31PY[kDefragmenter];
    g.cv.sprite("J95defrag1", 9, ox + 14, oy + 17);
    look95::text(g, ox + 60, oy + 27,
                 "Drive C is 0% fragmented.###You dont need to defragment this drive now.#"
                 "If you want to defragment it anyway, click Start.");
    for (const FlowButton& b : {kStart, kSelectDrive, kAdvanced, kExit}) paint_flow_button(g, b);
}

// One frame of the run: the cycle counts while not paused; the picture turns
// on its 15th frame, the step on its 20th; after the last step the run parks
// itself paused and says it is done, once. Paused, nothing moves.
void advance_run(Game& g) {
    Value& cycle = g.MULTIP3[kDefragmenter];
    Value& picture = g.MULTIPSRCH[kDefragmenter];
    if (g.J95Pause != 0) return;
    cycle.set(cycle.num() + 1);
    if (cycle.equals(kPictureTurn)) picture.set(static_cast<double>((picture.inum() + 1) % kPictureFrames));
    if (cycle.num() < kStepFrames) return;
    cycle.set(0.0);
    const int s = step(g);
    if (s < kSteps) {
        g.MULTIP2[kDefragmenter].set(static_cast<double>(s + 1));
    } else if (s == kSteps) {
        g.J95Pause = 1;
        g.MULTIP2[kDefragmenter].set(static_cast<double>(kRunDone));
        J95MCBANK(g, kDoneCommand);
    }
}

void paint_run(Game& g) {
    advance_run(g);
    progress(g, g.MULTIPSRCH[kDefragmenter].inum(), step(g));
    paint_flow_button(g, kStop);
    paint_flow_button(g, g.J95Pause == 0 ? kPause : kResume);
    paint_flow_button(g, kShowDetails);
}

// The map of the disk's clusters over the field, most of them in place.
void paint_details(Game& g) {
    const int ox = g.W31PX[kDefragmenter], oy = g.W31PY[kDefragmenter];
    const int sx = g.W31SX[kDefragmenter], sy = g.W31SY[kDefragmenter];
    J95TXTAREA(g, ox + 4, oy + 20, sx - 8, sy - 73, 1);
    constexpr int kCellW = 7, kCellH = 9, kScrollW = 16;
    const int columns = (sx - 12 - kScrollW) / kCellW, rows = (sy - 77) / kCellH;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int i = r * columns + c;
            // A scatter that looks like a used disk: free and fixed clusters among the data.
            const unsigned h = static_cast<unsigned>(i) * 2654435761u;
            const int kind = i < columns * rows / 2 ? 2 : ((h >> 28) < 3 ? 0 : ((h >> 20) % 17 == 0 ? 3 : 1));
            g.cv.sprite("J95cluster1", kind, ox + 6 + c * kCellW, oy + 22 + r * kCellH);
        }
    look95::swatch(g, look95::kTrack, ox + sx - 6 - kScrollW, oy + 22, kScrollW, sy - 77);
    g.cv.sprite("J95ddbutton1", 1, ox + sx - 6 - kScrollW, oy + 22);
    g.cv.sprite("J95ddbutton1", 0, ox + sx - 6 - kScrollW, oy + sy - 55 - 16);
    look95::text(g, ox + 14, oy + 291, "Defragmenting file system...");
    g.cv.sprite_stretched("mebarani1", 0, ox + 14, oy + 304, 294, 14);
    look95::text(g, ox + 15, oy + 321, "0% Complete");
    for (const FlowButton& b : kDetailsButtons) paint_flow_button(g, b);
}

void press_dialog(Game& g, int w) {
    if (flow_button_hit(g, w, kStart)) {
        set_window_rect(g, kDefragmenter, kRunRect);
        g.W31MZ[w] = 0;
        g.MULTIP[w].set(static_cast<double>(kRunning));
        g.MULTIP2[w].set(0.0);
    } else if (flow_button_hit(g, w, kSelectDrive)) {
        J95PROGCLOSER(g, w, kClose);
        J95MCBANK(g, kRestartCommand);
    } else if (flow_button_hit(g, w, kExit)) {
        J95PROGCLOSER(g, w, kClose);
    }
}

void press_run(Game& g, int w) {
    if (flow_button_hit(g, w, kStop)) {
        g.J95Pause = 1;
        J95MCBANK(g, kStopCommand);
    } else if (flow_button_hit(g, w, kPause)) {
        g.J95Pause = g.J95Pause == 0 ? 1 : 0;
    }
}

}  // namespace

void paint_defragmenter(Game& g) {
    switch (state(g)) {
        case kWaiting:
        case kAnalysing: paint_opening(g); break;
        case kDialog: paint_dialog(g); break;
        case kRunning: paint_run(g); break;
        case kDetails: paint_details(g); break;
        default: break;
    }
}

void press_defragmenter(Game& g, int w) {
    if (state(g) == kDialog) press_dialog(g, w);
    else if (state(g) == kRunning) press_run(g, w);
}

}  // namespace rd
