// Arrays that start with every entry at the same value (hidden windows, free
// list slots), written as default member initialisers of the state records.
#pragma once
#include "core/fixed_array.h"

namespace rd {

template <class T, int N>
FixedArray<T, N> filled(const T& x) {
    FixedArray<T, N> a;
    a.fill(x);
    return a;
}

template <class T>
WinArray<T> win_filled(const T& x) {
    return filled<T, kWindows>(x);
}

}  // namespace rd
