#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

// A stable sort that stays in bounds whatever the comparison answers: game code sorts
// with comparisons that are not always a strict weak order, and equal items must keep
// their order because it reaches the screen and the shared random draws.
template <class T, class Less> void StableSort(std::vector<T>& items, Less less)
{
    const std::size_t count = items.size();
    if (count < 2) {
        return;
    }
    std::vector<T> buffer(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t left = 0; left < count; left += 2 * width) {
            const std::size_t middle = std::min(left + width, count);
            const std::size_t right = std::min(left + 2 * width, count);
            std::size_t a = left;
            std::size_t b = middle;
            std::size_t out = left;
            while (a < middle && b < right) {
                // Taking from the right only when it is strictly less keeps equal items in order.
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

template <class T> void StableSort(std::vector<T>& items)
{
    StableSort(items, [](const T& a, const T& b) { return a < b; });
}

} // namespace engine
