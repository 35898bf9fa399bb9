#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A stable merge sort that survives a loose comparison (one that is not a strict
// weak order): elements are only ever moved, never lost or repeated.
template <class T, class Less> void StableSort(std::vector<T>& items, Less less)
{
    const std::size_t count = items.size();
    if (count < 2) {
        return;
    }
    std::vector<T> buffer(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t left = 0; left < count; left += width * 2) {
            std::size_t middle = std::min(left + width, count);
            std::size_t right = std::min(left + width * 2, count);
            std::size_t a = left;
            std::size_t b = middle;
            std::size_t out = left;
            while (a < middle && b < right) {
                // Take from the right run only when it is strictly less: stability.
                if (less(items[b], items[a])) {
                    buffer[out++] = std::move(items[b++]);
                } else {
                    buffer[out++] = std::move(items[a++]);
                }
            }
            while (a < middle) {
                buffer[out++] = std::move(items[a++]);
            }
            while (b < right) {
                buffer[out++] = std::move(items[b++]);
            }
        }
        items.swap(buffer);
    }
}

} // namespace engine
