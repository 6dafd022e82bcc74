#pragma once
// A record that a long run keeps adding to (requests made, sounds started, addresses opened)
// must not grow without end: it keeps the newest entries only. Past twice its cap, the oldest
// half goes at once, so adding stays cheap; at least the newest `cap` entries are always kept.
#include <cstddef>
#include <iterator>
#include <vector>

namespace rt {

template <class T>
void appendBounded(std::vector<T>& record, T entry, std::size_t cap) {
    if (cap > 0 && record.size() >= 2 * cap)
        record.erase(record.begin(),
                     record.begin() + static_cast<std::ptrdiff_t>(record.size() - cap));
    record.push_back(std::move(entry));
}

}  // namespace rt
