#include "autoplay/HeapTrend.h"

#include <algorithm>
#include <vector>

namespace autoplay {
namespace {

// The lower median: a reading that was really taken.
std::size_t median(std::span<const std::size_t> readings) {
    std::vector<std::size_t> sorted(readings.begin(), readings.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted[(sorted.size() - 1) / 2];
}

HeapTrend thirds(std::span<const std::size_t> readings) {
    HeapTrend t;
    const std::size_t n = readings.size();
    if (n < kHeapVisitsToJudge) return t;
    const std::size_t third = n / 3;
    t.first = median(readings.first(third));
    t.middle = median(readings.subspan(third, n - 2 * third));
    t.last = median(readings.last(third));
    t.judged = true;
    t.grows = t.middle > t.first + kHeapSlackBytes && t.last > t.middle + kHeapSlackBytes;
    return t;
}

}  // namespace

HeapTrend heapTrend(std::span<const std::size_t> inUseAtEntry) {
    HeapTrend t = thirds(inUseAtEntry);
    // A leak that starts late (in a state the child reaches only after a while) is flat over
    // the first third: it shows as steady growth over the later half.
    if (t.judged && !t.grows)
        t.grows = thirds(inUseAtEntry.last(inUseAtEntry.size() - inUseAtEntry.size() / 2)).grows;
    return t;
}

void HeapReadings::add(std::size_t inUse) {
    const std::size_t visit = visits_++;
    if (visit == 0) first_ = inUse;
    last_ = inUse;
    if (visit % stride_ != 0) return;
    if (kept_.size() == kRoom) {
        // In place: the room is never made again.
        std::size_t to = 0;
        for (std::size_t from = 0; from < kept_.size(); from += 2) kept_[to++] = kept_[from];
        kept_.resize(to);
        stride_ *= 2;
        if (visit % stride_ != 0) return;
    }
    kept_.push_back(inUse);
}

}  // namespace autoplay
