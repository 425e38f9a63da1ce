// The one rectangle of the game: hit tests, layout and drawing all speak it.
// It holds two corners; whether a test counts the edges is said by the test
// (strictly inside, as the scripts' press boxes are written, or edges included,
// as pixels are drawn).
#pragma once

namespace rd {

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    static constexpr Rect sized(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

    constexpr int w() const { return x2 - x1; }
    constexpr int h() const { return y2 - y1; }
    constexpr bool empty() const { return x2 <= x1 || y2 <= y1; }
    constexpr Rect moved(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }

    // x1 < x < x2 and y1 < y < y2: the press boxes' rule.
    constexpr bool holds_strictly(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
    // x1 <= x < x2 and y1 <= y < y2: the pixels a fill of this rectangle paints.
    constexpr bool holds(int x, int y) const { return x1 <= x && x < x2 && y1 <= y && y < y2; }
    // Every point of r lies in this rectangle.
    constexpr bool covers(const Rect& r) const { return x1 <= r.x1 && y1 <= r.y1 && r.x2 <= x2 && r.y2 <= y2; }
    constexpr Rect intersect(const Rect& r) const {
        return {x1 > r.x1 ? x1 : r.x1, y1 > r.y1 ? y1 : r.y1, x2 < r.x2 ? x2 : r.x2, y2 < r.y2 ? y2 : r.y2};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace rd
