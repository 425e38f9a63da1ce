// The mine game: laying and numbering the field, the left and right presses
// at the pointer, the flood, the win test and the cell painter.
#include <algorithm>
#include "core/editions.h"
#include "core/engines/engines.h"
#include "core/game.h"

namespace rd {

namespace {

constexpr int kHidden = 0, kOpen = 1, kFlag = 2, kQuestion = 3;
constexpr int kEmpty = 0, kMine = 9, kOpenedMine = 10;
// A field needs a handful of attempts at most; past this many the missing
// mines are laid on the first free cells rather than trying forever.
constexpr int kMaxLayingAttempts = 1000;

// The field bound L: cells 1..L-1, the border rows 0 and L stay empty.
int bound(const Game& g) { return std::clamp(g.JmineL1, 1, kMineGrid - 1); }
bool holds_mine(int content) { return content == kMine || content == kOpenedMine; }

// A game with no edition running lays the field as most editions do.
constexpr MineFieldLayout kNoEditionMines;

const MineFieldLayout& layout(const Game& g) { return g.edition ? g.edition->mines : kNoEditionMines; }
int press_offset(const Game& g) { return layout(g).press_dy; }
int paint_offset(const Game& g) { return layout(g).paint_dy; }

int mines_laid(const Game& g) {
    int n = 0;
    for (int x = 1; x < bound(g); ++x)
        for (int y = 1; y < bound(g); ++y)
            if (holds_mine(g.global.mineswep2[x][y])) ++n;
    return n;
}

void clear_field(Game& g) {
    for (int x = 0; x <= bound(g); ++x) {
        for (int y = 0; y <= bound(g); ++y) {
            g.global.mineswep[x][y] = kHidden;
            g.global.mineswep2[x][y] = kEmpty;
        }
    }
}

// One attempt: passes over the field, row by row, each cell taking a mine with
// a draw of 0 or 1 out of 0..10, until every mine has been placed. A cell that
// already holds one can be drawn again and still uses up a mine.
void lay_attempt(Game& g) {
    int to_lay = g.JMineM;
    g.global.globalb = 0;
    clear_field(g);
    while (to_lay > 0) {
        for (int y = 1; y < bound(g); ++y) {
            for (int x = 1; x < bound(g); ++x) {
                if (to_lay > 0 && g.rng.uniform_rounded(0, 10) <= 1) {
                    g.global.mineswep2[x][y] = kMine;
                    --to_lay;
                }
            }
        }
    }
    chkmine(g);
}

void lay_missing_mines(Game& g) {
    for (int y = 1; y < bound(g) && mines_laid(g) < g.JMineM; ++y)
        for (int x = 1; x < bound(g) && mines_laid(g) < g.JMineM; ++x)
            if (!holds_mine(g.global.mineswep2[x][y])) g.global.mineswep2[x][y] = kMine;
    for (int x = 1; x < bound(g); ++x)
        for (int y = 1; y < bound(g); ++y)
            if (!holds_mine(g.global.mineswep2[x][y])) g.global.mineswep2[x][y] = kEmpty;
    g.global.globalb = 0;
    chkmine(g);
}

void lay_mines(Game& g) {
    // Seeded once per field: reseeding before every attempt from a clock
    // repeats the same failed attempt for as long as the clock stands still.
    g.rng.randomize();
    for (int attempt = 0; attempt < kMaxLayingAttempts; ++attempt) {
        lay_attempt(g);
        if (g.global.globalb >= g.JMineM) return;
    }
    lay_missing_mines(g);
}

// The cell under the pointer, or false when the pointer is off the field or
// between cells.
bool cell_at_pointer(const Game& g, int w, int& cx, int& cy) {
    const int px = g.global._posX, py = g.global._posY;
    const int ox = g.W31PX[w], oy = g.W31PY[w] + press_offset(g);
    const int span = 16 * bound(g);
    if (!(px > ox + 13 && px < ox + 13 + span && py > oy + 86 && py < oy + 86 + span)) return false;
    for (int y = 1; y < bound(g); ++y) {
        for (int x = 1; x < bound(g); ++x) {
            if (px > ox + 16 * x - 6 && px < ox + 16 * x + 11 && py > oy + 16 * y + 69 &&
                py < oy + 16 * y + 86) {
                cx = x;
                cy = y;
                return true;
            }
        }
    }
    return false;
}

bool face_at_pointer(const Game& g, int w) {
    const int px = g.global._posX, py = g.global._posY;
    const int centre = mine_face_centre(g, w);
    const int oy = g.W31PY[w] + press_offset(g);
    return px > centre - 13 && px < centre + 13 && py > oy + 46 && py < oy + 72;
}

void lose(Game& g, int x, int y) {
    g.global.mineswep2[x][y] = kOpenedMine;
    for (int cx = 1; cx < bound(g); ++cx)
        for (int cy = 1; cy < bound(g); ++cy)
            if (g.global.mineswep[cx][cy] == kHidden) g.global.mineswep[cx][cy] = kOpen;
    g.minstatus = 10;
    g.JmineC = 2;
}

void flood_neighbour(Game& g, int x, int y) {
    if (g.global.mineswep[x][y] != kHidden) return;
    const int content = g.global.mineswep2[x][y];
    if (content == kEmpty) free(g, x, y);
    else if (!holds_mine(content)) g.global.mineswep[x][y] = kOpen;
}

}  // namespace

void JMINENG(Game& g, int mode) {
    if (mode == 0) {
        const int l = layout(g).bound;
        g.JmineL1 = l;
        g.JmineL2 = l;
        g.JMineM = 10;
        g.minetime = 0;
        g.minstatus = 0;
        g.JmineC = 0;
        g.JmineC2 = 0;
    }
    lay_mines(g);
    g.JMMode = 1;
}

void chkmine(Game& g) {
    for (int x = 1; x < bound(g); ++x) {
        for (int y = 1; y < bound(g); ++y) {
            int& cell = g.global.mineswep2[x][y];
            if (holds_mine(cell)) {
                ++g.global.globalb;
                continue;
            }
            if (cell != kEmpty) continue;
            int n = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (holds_mine(g.global.mineswep2[x + dx][y + dy])) ++n;
            cell = n;
        }
    }
}

void JCLKMINE9X(Game& g, int w) {
    int x = 0, y = 0;
    if (face_at_pointer(g, w)) {
        JMINENG(g, 0);
    } else if (cell_at_pointer(g, w, x, y)) {
        int& cover = g.global.mineswep[x][y];
        const int content = g.global.mineswep2[x][y];
        if (cover == kHidden) cover = kOpen;
        if (cover == kOpen && content == kEmpty) free(g, x, y);
        else if (cover == kOpen && content == kMine && g.minstatus == 0) lose(g, x, y);
    }
    JWINMINE9X(g);
}

void JRCLKMINE9X(Game& g, int w) {
    int x = 0, y = 0;
    if (!cell_at_pointer(g, w, x, y)) return;
    int& cover = g.global.mineswep[x][y];
    if (cover == kHidden) {
        cover = kFlag;
        --g.global.globalb;
    } else if (cover == kFlag) {
        cover = kQuestion;
    } else if (cover == kQuestion) {
        cover = kHidden;
        ++g.global.globalb;
    }
}

void free(Game& g, int x, int y) {
    if (x < 1 || y < 1 || x >= bound(g) || y >= bound(g)) return;
    if (g.global.mineswep[x][y] == kHidden) g.global.mineswep[x][y] = kOpen;
    if (g.global.mineswep[x][y] != kOpen || g.global.mineswep2[x][y] != kEmpty) return;
    // Depth first, left, right, up, down; every level opens a cell first, so
    // the nesting never exceeds the number of cells.
    if (x > 1) flood_neighbour(g, x - 1, y);
    if (x < bound(g) - 1) flood_neighbour(g, x + 1, y);
    if (y > 1) flood_neighbour(g, x, y - 1);
    if (y < bound(g) - 1) flood_neighbour(g, x, y + 1);
}

void JWINMINE9X(Game& g) {
    if (g.minstatus != 0) return;
    const int cells = (bound(g) - 1) * (bound(g) - 1);
    int open = 0;
    for (int x = 1; x < bound(g); ++x)
        for (int y = 1; y < bound(g); ++y)
            if (g.global.mineswep[x][y] == kOpen) ++open;
    if (open != cells - g.JMineM) return;
    g.minstatus = 20;
    for (int x = 1; x < bound(g); ++x)
        for (int y = 1; y < bound(g); ++y)
            if (holds_mine(g.global.mineswep2[x][y])) g.global.mineswep[x][y] = kFlag;
}

void JDRWMINE9X(Game& g) {
    const int w = g.window;
    const int ox = g.W31PX[w], oy = g.W31PY[w] + 77 + paint_offset(g);
    for (int y = 1; y < bound(g); ++y) {
        for (int x = 1; x < bound(g); ++x) {
            const int cover = g.global.mineswep[x][y];
            int frame = 0;
            if (cover == kFlag) frame = 1;
            else if (cover == kQuestion) frame = 2;
            else if (cover == kOpen) frame = 3 + std::clamp(g.global.mineswep2[x][y], 0, kOpenedMine);
            g.cv.sprite("J31minet", frame, ox + 16 * x - 3, oy + 16 * y);
        }
    }
}

}  // namespace rd
