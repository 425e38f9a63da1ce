// The 2000 setup wizard's pages by step: their layout, the two buttons of the
// button row enabled or greyed, the page picture, and for a page that moves
// on by itself its duration in frames and the step it leads to. The timed
// pages count their frames in multipurposes as they are drawn, so a page that
// is not drawn stands still.
#pragma once
#include <span>

namespace rd {

struct Game;

enum class PageLayout { Wait, Exterior, Interior };

struct WizardPage {
    int step;
    PageLayout layout;
    bool back, next;       // the button row's "< Back" and second button enabled
    const char* picture;   // null: none of its own (the wait state's banner, the date page's pair)
    int frame;
    int duration;          // frames, 0 for a page that waits for the player
    int leads_to;          // the step a timed page moves on to
};

// The page shown at a step, null for a step without one (nothing inside the frame).
const WizardPage* wizard_page(int step);

// The final tasks of step 15, run one after another.
struct FinalTask {
    const char* text;
    int duration;
};
std::span<const FinalTask> final_tasks();

// One draw of a timed page: counts the frame in multipurposes and, once it
// passes the page's duration, moves to the page it leads to with the count at
// 0. The final-tasks page runs its tasks in turn (multipurposes2 the running
// one, mecolor its duration) and moves on to the completing page after the
// last. A page that waits for the player changes nothing.
void run_timed_page(Game& g);

}  // namespace rd
