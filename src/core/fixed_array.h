// Fixed-size arrays of the machine state, indexed as the scripts index them. In
// checked builds an index outside the array aborts with its value, so a script
// that reads past its table is found at once.
#pragma once
#include <array>
#include <cstdio>
#include <cstdlib>

namespace rd {

template <class T, int N>
struct FixedArray {
    std::array<T, N> v{};

    bool operator==(const FixedArray&) const = default;

    T& operator[](int i) { check(i); return v[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { check(i); return v[static_cast<size_t>(i)]; }
    static constexpr int size() { return N; }
    void fill(const T& x) { v.fill(x); }
    auto begin() { return v.begin(); }
    auto end() { return v.end(); }
    auto begin() const { return v.begin(); }
    auto end() const { return v.end(); }

private:
    static void check([[maybe_unused]] int i) {
#if defined(RETRODESK_CHECKED_INDEX) || !defined(NDEBUG)
        if (i < 0 || i >= N) {
            std::fprintf(stderr, "index %d outside 0..%d\n", i, N - 1);
            std::abort();
        }
#endif
    }
};

// Per-window arrays: window numbers 0..80.
constexpr int kWindows = 81;
template <class T>
using WinArray = FixedArray<T, kWindows>;

}  // namespace rd
