/*
 * Turns component sizes and the partition's size into the texts of the components page. Selected
 * sizes are added up as whole tenths and become text only at the end. A component counts as
 * selected when its APPWNT entry is 1.
 */
#include "nt4/setup/size_texts.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/game.h"
#include "nt4/setup/components.h"

namespace rd {

namespace {

constexpr int kSystemReserveMb = 64;  // what the partition keeps for itself

// Rounds because a product just under a whole number would lose a tenth if cut off.
int tenths(double mb) { return static_cast<int>(std::lround(mb * 10)); }

std::string tenths_text(int t) { return std::to_string(t / 10) + "." + std::to_string(t % 10); }

// A group of the details boxes: the groups after Accessibility Options.
const ComponentGroup* group_of(int group) {
    const auto groups = component_groups();
    if (group < 0 || group >= kComponentGroupCount) return nullptr;
    // The table's first entry is skipped, so group 0 is entry 1; space_needed_text counts
    // component 0 by itself.
    return &groups[static_cast<size_t>(group) + 1];
}

int group_tenths(const Game& g, int group) {
    const ComponentGroup* grp = group_of(group);
    if (!grp) return 0;
    int sum = 0;
    for (int i = grp->first; i <= grp->last; ++i)
        if (g.APPWNT[i] == 1) sum += tenths(g.APPWNTSZ[i]);
    return sum;
}

}  // namespace

std::string size_number_text(double mb) {
    if (mb == std::floor(mb)) return std::to_string(static_cast<long long>(mb));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", mb);
    return buf;
}

std::string component_size_text(const Game& g, int i) {
    const int t = tenths(g.APPWNTSZ[i]);
    return t % 10 == 0 ? std::to_string(t / 10) : tenths_text(t);
}

std::string JNT4CHKMB(const Game& g, int group) { return tenths_text(group_tenths(g, group)); }

std::string space_needed_text(const Game& g) {
    int t = g.APPWNT[0] == 1 ? tenths(g.APPWNTSZ[0]) : 0;
    for (int group = 0; group < kComponentGroupCount; ++group) t += group_tenths(g, group);
    // 123 tenths become 12.3 and show as "12.30 MB"; 120 show as "12 MB".
    return size_number_text(t / 10.0) + " MB";
}

std::string space_available_text(const Game& g) {
    int mb = 0;
    // Reads the leading digits: "2047" gives 2047 - 64, shown as "1983 MB".
    const std::string& ps = g.JNT4hddps;
    std::from_chars(ps.data(), ps.data() + ps.size(), mb);
    return size_number_text(mb - kSystemReserveMb) + " MB";
}

}  // namespace rd
