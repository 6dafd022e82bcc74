// The stand-ins' records of a long run (every ad request, every sound, every address) keep the
// newest entries only: ten simulated hours of play must not grow the heap through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/BoundedRecord.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingDevice.h"
#include "runtime/Runtime.h"
#include "services/AdNetwork.h"
#include "services/LocalAdNetwork.h"
#include "support/Harness.h"

namespace {

TEST(BoundedRecords, KeepTheNewestEntriesInOrderAndNeverMoreThanTwiceTheLimit) {
    for (std::size_t limit : {1u, 16u, 1000u}) {
        SCOPED_TRACE(limit);
        std::vector<int> record;
        std::size_t largest = 0;
        for (int i = 0; i < 20000; ++i) {
            rt::appendBounded(record, i, limit);
            largest = std::max(largest, record.size());
            // While the record fills, nothing may be dropped: with limit 1000 and i = 4 it must
            // hold at least 5 entries, and from i = 999 on at least 1000.
            ASSERT_GE(record.size(), std::min<std::size_t>(limit, i + 1u));
        }
        EXPECT_LE(largest, 2 * limit);
        // Neighbours that differ by exactly 1 show that entries leave from the old end alone. With
        // 19999 at the back, this pins the content to the newest unbroken run.
        for (std::size_t k = 1; k < record.size(); ++k) ASSERT_EQ(record[k], record[k - 1] + 1);
        EXPECT_EQ(record.back(), 19999);
    }
}

TEST(BoundedRecords, AdRequestsSoundsAndAddressesStayBounded) {
    constexpr std::size_t kLimit = 16;
    constexpr int kMany = 5000;
    rt::LocalAdNetwork ads;
    ads.setRecordLimit(kLimit);
    auto ad = ads.createInterstitialAd("unit");
    // The network is not dispatched here, so the record must grow in the load call itself, before
    // any load is answered. After 5000 loads it holds between 16 and 32 entries.
    for (int i = 0; i < kMany; ++i) ad->loadAd(rt::AdRequest{});
    EXPECT_LE(ads.loads().size(), 2 * kLimit);
    EXPECT_GE(ads.loads().size(), kLimit);

    rt::RecordingDevice device;
    device.recordLimit = kLimit;
    for (int i = 0; i < kMany; ++i) device.openUrl("https://example.org/" + std::to_string(i));
    EXPECT_LE(device.openedUrls.size(), 2 * kLimit);
    EXPECT_EQ(device.openedUrls.back(), "https://example.org/" + std::to_string(kMany - 1));

    testing_support::Harness h;
    h.audio().setRecordLimit(kLimit);
    auto& source = h.rt().createObject("source").addComponent<rt::AudioSource>();
    source.clip = {"water"};
    // Each pass ends with a stop, so the newest event must be a stop; a record that dropped new
    // entries instead of old ones could end on a start.
    for (int i = 0; i < kMany; ++i) {
        source.play();
        source.stop();
    }
    EXPECT_LE(h.audio().events().size(), 2 * kLimit);
    EXPECT_FALSE(h.audio().events().back().started);
}

}  // namespace
