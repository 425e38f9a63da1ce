// The Control Panel's category pages as data: for each page its own label in
// the left pane and the marker beside it, its task rows (each a badge, a
// heading and lines of links with the grey bars and shields between them)
// and, for the long pages, where each page of the list begins and where the
// thumb stands. One painter lays every page out from this.
#pragma once
#include <span>
#include <string_view>

namespace rd {

// The left pane's labels, top to bottom.
enum PaneLabel {
    kPaneHome,
    kPaneSystem,
    kPaneSecurity,
    kPaneNetwork,
    kPaneHardware,
    kPanePrograms,
    kPaneAccounts,
    kPaneAppearance,
    kPaneClock,
    kPaneEaseOfAccess,
    kPaneAdditional,
    kPaneClassicView,
};

enum class TaskPart { Heading, Link, Bar, Shield };

// One part of a task row. A heading stands on line 0 and names its badge in
// `x`; links, bars and shields stand on lines 1 on at `x`. `adjust` is a
// bar's height or a shield's top below its line's top.
struct TaskPiece {
    int row, line;
    TaskPart part;
    int x;
    std::string_view text;
    int adjust;
};
constexpr TaskPiece heading(int row, int badge, std::string_view text) { return {row, 0, TaskPart::Heading, badge, text, 0}; }
constexpr TaskPiece link(int row, int line, int x, std::string_view text) { return {row, line, TaskPart::Link, x, text, 0}; }
constexpr TaskPiece bar(int row, int line, int x, int height = 9) { return {row, line, TaskPart::Bar, x, {}, height}; }
constexpr TaskPiece shield(int row, int line, int x, int dy = -1) { return {row, line, TaskPart::Shield, x, {}, dy}; }

struct CategoryFace {
    int w;
    PaneLabel own_label;
    int marker_y;
    std::string_view own_font;
    int rows;                          // the rows of the list (a short page: one slot each)
    std::span<const TaskPiece> pieces;
    std::span<const int> first_rows;   // by page; none on a page without scrolling
    int thumb_h;
    std::span<const int> thumb_y;      // by page; the last from kSY
    std::string_view note;             // shown when the page has no rows
};

// Window w's page, or none.
const CategoryFace* category_face(int w);

}  // namespace rd
