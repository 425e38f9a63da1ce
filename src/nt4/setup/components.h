// The optional components the NT 4.0 setup offers: for each component its
// name, group, icon, size, description and factory selection, and for each
// group its page row, details box and description. JNT4INAPP writes the
// selection, sizes and descriptions into APPWNT, APPWNTSZ and APPWNTD.
#pragma once
#include <span>
#include <string_view>

namespace rd {

struct Game;

struct OptionalComponent {
    std::string_view name;         // its row in the group's details box (component 0: on the page)
    int icon;                      // frame of JNT4minicon1 before the name
    double size_mb;
    int selected;                  // factory selection, 1 or 0
    std::string_view description;  // "#" breaks lines
};

struct ComponentGroup {
    std::string_view name;         // its row on the components page
    int first, last;               // its components
    int page_row;
    int details_box;               // MULTIP[1] of its details box, -1 none (a box of two pages: the first)
    int description_entry;         // where its description stands in APPWNTD, -1 the component's own
    std::string_view description;
};

inline constexpr int kComponentCount = 33;

// Components 0 to 32, and the groups in page-row order: Accessibility Options
// (component 0 alone, no details box), then the five groups numbered 0 to 4.
std::span<const OptionalComponent> optional_components();
std::span<const ComponentGroup> component_groups();

// Every entry of the three arrays cleared, then the factory values written.
void JNT4INAPP(Game& g);

}  // namespace rd
