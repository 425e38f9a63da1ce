#include "w2k/setup/page_table.h"

#include <iterator>

#include "core/game.h"

namespace rd {

namespace {

using L = PageLayout;
constexpr const char* kDevices = "J2000devices1";
constexpr const char* kStickers = "J2000stickers1";
constexpr int kFinalTasksStep = 15, kCompletingStep = 16;

// clang-format off
constexpr WizardPage kPages[] = {
    {.step = 0,  .layout = L::Wait,     .back = false, .next = false, .picture = "J2000pleasew1", .frame = 0, .duration = 0,    .leads_to = 0},
    {.step = 1,  .layout = L::Wait,     .back = false, .next = false, .picture = "J2000pleasew1", .frame = 0, .duration = 0,    .leads_to = 0},
    {.step = 2,  .layout = L::Wait,     .back = false, .next = false, .picture = "J2000pleasew1", .frame = 0, .duration = 0,    .leads_to = 0},
    {.step = 3,  .layout = L::Exterior, .back = false, .next = true,  .picture = kStickers,       .frame = 0, .duration = 0,    .leads_to = 0},
    {.step = 4,  .layout = L::Interior, .back = false, .next = false, .picture = kDevices,        .frame = 0, .duration = 900,  .leads_to = 5},
    {.step = 5,  .layout = L::Interior, .back = true,  .next = true,  .picture = kDevices,        .frame = 1, .duration = 0,    .leads_to = 0},
    {.step = 6,  .layout = L::Interior, .back = true,  .next = true,  .picture = kDevices,        .frame = 2, .duration = 0,    .leads_to = 0},
    {.step = 8,  .layout = L::Interior, .back = true,  .next = true,  .picture = kDevices,        .frame = 3, .duration = 0,    .leads_to = 0},
    {.step = 9,  .layout = L::Interior, .back = true,  .next = true,  .picture = nullptr,         .frame = 0, .duration = 0,    .leads_to = 0},
    {.step = 10, .layout = L::Interior, .back = false, .next = false, .picture = kDevices,        .frame = 5, .duration = 800,  .leads_to = 13},
    {.step = 13, .layout = L::Interior, .back = false, .next = false, .picture = kDevices,        .frame = 0, .duration = 150,  .leads_to = 14},
    {.step = 14, .layout = L::Interior, .back = false, .next = false, .picture = kDevices,        .frame = 0, .duration = 1500, .leads_to = 15},
    {.step = 15, .layout = L::Interior, .back = false, .next = false, .picture = kDevices,        .frame = 0, .duration = 0,    .leads_to = 16},
    {.step = 16, .layout = L::Exterior, .back = false, .next = true,  .picture = kStickers,       .frame = 0, .duration = 0,    .leads_to = 0},
};

constexpr FinalTask kFinalTasks[] = {
    {.text = "Installs Start menu items",        .duration = 800},
    {.text = "Registers components",             .duration = 1500},
    {.text = "Saves settings",                   .duration = 500},
    {.text = "Removes any temporary files used", .duration = 150},
};
// clang-format on

void move_to(Game& g, int step) {
    g.global._fileloader = step;
    g.multipurposes = 0;
}

void run_final_tasks(Game& g) {
    const int last = static_cast<int>(std::size(kFinalTasks)) - 1;
    if (g.multipurposes2 >= 1 && g.multipurposes2 <= last) g.mecolor = kFinalTasks[g.multipurposes2].duration;
    ++g.multipurposes;
    if (g.multipurposes > g.mecolor) {
        ++g.multipurposes2;
        g.multipurposes = 0;
    }
    if (g.multipurposes2 > last) {
        move_to(g, kCompletingStep);
        g.multipurposes2 = 0;
    }
}

}  // namespace

const WizardPage* wizard_page(int step) {
    for (const WizardPage& p : kPages)
        if (p.step == step) return &p;
    return nullptr;
}

std::span<const FinalTask> final_tasks() { return kFinalTasks; }

void run_timed_page(Game& g) {
    const double step = g.global._fileloader;
    const WizardPage* page = step == static_cast<int>(step) ? wizard_page(static_cast<int>(step)) : nullptr;
    if (!page) return;
    if (page->step == kFinalTasksStep) {
        run_final_tasks(g);
        return;
    }
    if (page->duration == 0) return;
    if (++g.multipurposes <= page->duration) return;
    move_to(g, page->leads_to);
    // The final tasks begin with the first one's duration.
    if (page->leads_to == kFinalTasksStep) {
        g.multipurposes2 = 0;
        g.mecolor = kFinalTasks[0].duration;
    }
}

}  // namespace rd
