// The soak's heap check tells a leak from noise: it fails on steady growth over the visits of
// a scene, not on one high reading, not on a one-time cost, not on the allocator's jitter.
#include "autoplay/HeapTrend.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/SplitMix.h"

namespace {

constexpr std::size_t KB = 1024;

std::vector<std::size_t> kilobytes(std::initializer_list<std::size_t> values) {
    std::vector<std::size_t> out;
    for (std::size_t v : values) out.push_back(v * KB);
    return out;
}

// `visits` readings from 400 KB: `at(i)` bytes more at visit i, and jitter of up to `noise`
// bytes either way from a printed seed.
std::vector<std::size_t> visits(int count, const std::function<double(int)>& at,
                                std::size_t noise = 0, std::uint64_t seed = 7) {
    rt::SplitMix random(seed);
    std::vector<std::size_t> out;
    for (int i = 0; i < count; ++i) {
        const double jitter =
            noise ? random.uniform(-static_cast<float>(noise), static_cast<float>(noise)) : 0;
        out.push_back(static_cast<std::size_t>(400.0 * KB + at(i) + jitter));
    }
    return out;
}

TEST(HeapTrend, NoiseAOneTimeCostAndAHighReadingPassALeakFails) {
    struct Case {
        const char* what;
        std::vector<std::size_t> readings;
        bool grows;
    };
    const auto leak = [](double bytes) { return [bytes](int i) { return bytes * i; }; };
    const std::vector<Case> cases = {
        // Scene 14 over a hundred hours, read as if each were the next visit.
        {"the soak's noise in scene 14", kilobytes({418, 420, 420, 451, 421, 423, 423}), false},
        {"flat", visits(300, [](int) { return 0.0; }), false},
        {"jitter of 3 KB",
         visits(
             300, [](int) { return 0.0; }, 3 * KB),
         false},
        {"one high reading at the very end",
         [] {
             auto r = visits(60, [](int) { return 0.0; });
             r.back() += 80 * KB;
             return r;
         }(),
         false},
        {"a few high readings here and there",
         [] {
             auto r = visits(60, [](int) { return 0.0; });
             for (int i : {5, 25, 45, 59}) r[static_cast<std::size_t>(i)] += 60 * KB;
             return r;
         }(),
         false},
        {"a cache made once, early", visits(300, [](int i) { return i < 4 ? 0.0 : 50.0 * KB; }),
         false},
        {"a cache made once, half-way",
         visits(300, [](int i) { return i < 150 ? 0.0 : 50.0 * KB; }), false},
        {"a cache filled in two steps",
         visits(300, [](int i) { return i < 50    ? 0.0
                                        : i < 250 ? 30.0 * KB
                                                  : 60.0 * KB; }), false},
        {"200 B a visit over 300 visits", visits(300, leak(200)), true},
        {"200 B a visit over 150 visits, with 3 KB of jitter", visits(150, leak(200), 3 * KB),
         true},
        {"200 B a visit over 2,000 visits, with 3 KB of jitter", visits(2000, leak(200), 3 * KB),
         true},
        {"a kilobyte a visit over 20 visits", visits(20, leak(1024)), true},
        {"a leak that starts half-way",
         visits(600, [](int i) { return i < 300 ? 0.0 : 200.0 * (i - 300); }), true},
        // Too few visits to tell anything: even a big step is not judged.
        {"five visits", kilobytes({300, 400, 500, 600, 700}), false},
        // A leak too small to show in this many visits: 15 visits of 200 B a third are 3 KB.
        {"200 B a visit over 45 visits", visits(45, leak(200)), false},
    };
    for (const Case& c : cases) {
        const autoplay::HeapTrend t = autoplay::heapTrend(c.readings);
        EXPECT_EQ(t.grows, c.grows) << c.what << ": medians " << t.first << ", " << t.middle << ", "
                                    << t.last << " over " << c.readings.size() << " visits";
    }
}

TEST(HeapTrend, TheMediansOfTheThirdsAreReadingsOfThoseThirds) {
    const auto t = autoplay::heapTrend(kilobytes({418, 420, 420, 451, 421, 423, 423}));
    EXPECT_TRUE(t.judged);
    EXPECT_EQ(t.first, 418 * KB);   // of 418, 420
    EXPECT_EQ(t.middle, 421 * KB);  // of 420, 451, 421
    EXPECT_EQ(t.last, 423 * KB);    // of 423, 423
    EXPECT_FALSE(autoplay::heapTrend(kilobytes({1, 2, 3, 4, 5})).judged);
    EXPECT_FALSE(autoplay::heapTrend({}).judged);
}

}  // namespace

// The readings never grow the heap they measure: their room is made once; over any number of
// visits what is kept stays evenly spread over all of them, so a leak still shows.
TEST(HeapReadings, TheRoomIsMadeOnceAndTheKeptReadingsSpanEveryVisit) {
    autoplay::HeapReadings readings;
    const std::size_t* room = readings.kept().data();
    for (std::size_t visit = 0; visit < 20000; ++visit) {
        readings.add(400 * KB + visit * 200);  // a leak of 200 B a visit
        ASSERT_EQ(readings.kept().data(), room) << "the room was made again at visit " << visit;
    }
    EXPECT_EQ(readings.visits(), 20000u);
    EXPECT_EQ(readings.first(), 400 * KB);
    EXPECT_EQ(readings.last(), 400 * KB + 19999 * 200);
    const auto kept = readings.kept();
    ASSERT_GE(kept.size(), autoplay::HeapReadings::kRoom / 2);
    ASSERT_LE(kept.size(), autoplay::HeapReadings::kRoom);
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(kept[i], 400 * KB + i * readings.stride() * 200) << "kept reading " << i;
    EXPECT_GT((kept.size() - 1) * readings.stride(), 19999u - readings.stride())
        << "the last visits are not among the kept ones";
    EXPECT_TRUE(autoplay::heapTrend(kept).grows);
}
