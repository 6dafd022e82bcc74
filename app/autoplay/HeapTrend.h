#pragma once
// Whether the heap grows steadily over the visits of one scene, judged from the heap in use at
// each entry, in order. One reading says little: the heap at an entry moves by kilobytes with
// what the last scene left in the allocator's free lists, a first visit pays once for what is
// kept afterwards (the first ads loaded, the first sounds made), and a single reading may stand
// high. A leak, however small, grows it visit after visit: the visits are cut into three runs
// of equal length (first, middle, last), and the heap grows when the middle run's median stands
// above the first run's, and the last run's above the middle run's, each by more than the
// slack; the later half of the visits is judged the same way, for a leak that starts late. A
// one-time cost is one step (it lifts one run above the one before, not both) and a single high
// reading never moves a median, so neither fails; a leak of 200 bytes a visit fails once a
// third of the visits add up to more than the slack (some 21 visits a third).
#include <cstddef>
#include <span>
#include <vector>

namespace autoplay {

struct HeapTrend {
    // Medians of the heap at entry over the first, middle and last third of the visits.
    std::size_t first = 0, middle = 0, last = 0;
    bool judged = false;  // enough visits to tell (kHeapVisitsToJudge)
    bool grows = false;   // judged, and each third (of all visits, or of the later half)
                          // stands above the one before it by more than the slack
};

// Bytes a third may stand above the one before it without counting as growth.
constexpr std::size_t kHeapSlackBytes = 4 * 1024;
// Two visits in each third at least.
constexpr std::size_t kHeapVisitsToJudge = 6;

HeapTrend heapTrend(std::span<const std::size_t> inUseAtEntry);

// The heap at the entries of one scene, kept in room made once, when this is made: the
// readings must not grow the heap they measure. When the room is full, every other reading is
// dropped and from then on only every second (then fourth, ...) visit is kept, so what is kept
// stays evenly spread over all the visits.
class HeapReadings {
public:
    static constexpr std::size_t kRoom = 512;
    HeapReadings() { kept_.reserve(kRoom); }

    void add(std::size_t inUse);
    std::size_t visits() const { return visits_; }
    std::size_t first() const { return first_; }
    std::size_t last() const { return last_; }
    // Every `stride`-th visit's reading, from the first visit on.
    std::span<const std::size_t> kept() const { return kept_; }
    std::size_t stride() const { return stride_; }

private:
    std::vector<std::size_t> kept_;
    std::size_t visits_ = 0, stride_ = 1, first_ = 0, last_ = 0;
};

}  // namespace autoplay
