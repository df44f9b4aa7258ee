#pragma once
// A stable sort that never allocates, for the short per-frame lists (cameras,
// canvases) where std::stable_sort would ask for a buffer every frame.
#include <utility>
#include <vector>

namespace engine {

template <class T, class Less>
void insertionSort(std::vector<T>& v, Less less) {
    for (size_t i = 1; i < v.size(); ++i) {
        T item = std::move(v[i]);
        size_t j = i;
        for (; j > 0 && less(item, v[j - 1]); --j) v[j] = std::move(v[j - 1]);
        v[j] = std::move(item);
    }
}

}  // namespace engine
