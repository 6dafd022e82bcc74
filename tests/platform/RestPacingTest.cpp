// How often a window nobody touches shows its picture, on a made-up 60 Hz display clock.
#include "platform/sdl/RestPacing.h"

#include <gtest/gtest.h>

namespace {

using rt::sdl::RestPacing;

constexpr double kFrame = 1.0 / 60;

// Pictures shown of the display frames from `from` to `to` seconds after the last touch, each of
// which would change the picture.
int shownBetween(RestPacing& pacing, double from, double to) {
    int shown = 0;
    for (double t = from; t < to - 1e-9; t += kFrame) shown += pacing.showAt(t);
    return shown;
}

TEST(RestPacing, IdlePlayShowsFewerPicturesTheLongerNobodyTouches) {
    struct Case {
        double from, to;  // seconds after the last touch
        int low, high;    // pictures shown in that second
    };
    // Playing: every frame; after 5 s alone a quarter of them (15 a second); after 30 s two a
    // second.
    const Case cases[] = {{0, 1, 60, 60},   {3.9, 4.9, 60, 60}, {6, 7, 15, 15},
                          {20, 21, 15, 15}, {31, 32, 2, 2},     {50, 51, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " s after the touch");
        RestPacing pacing;
        pacing.woke(0);
        shownBetween(pacing, 0, c.from);
        const int shown = shownBetween(pacing, c.from, c.to);
        EXPECT_GE(shown, c.low);
        EXPECT_LE(shown, c.high);
    }
}

TEST(RestPacing, ATouchWakesThePictureAtOnce) {
    RestPacing pacing;
    pacing.woke(0);
    shownBetween(pacing, 0, 40);  // dozing by now
    double t = 40;
    while (!pacing.showAt(t)) t += kFrame;
    EXPECT_FALSE(pacing.due(t + kFrame));
    ASSERT_FALSE(pacing.showAt(t + kFrame)) << "a dozing screen showed two frames in a row";
    // Asking whether a picture is due counts nothing: the next one comes half a second on.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(pacing.due(t + 0.2));
    EXPECT_TRUE(pacing.due(t + 0.5));
    pacing.woke(t + 2 * kFrame);
    // The frame of the touch and every one after it.
    EXPECT_EQ(shownBetween(pacing, t + 2 * kFrame, t + 1 + 2 * kFrame), 60);
}

TEST(RestPacing, TheFirstPictureIsShownAndTheWindowStartsAwake) {
    RestPacing pacing;
    EXPECT_TRUE(pacing.showAt(1000));
    EXPECT_EQ(shownBetween(pacing, 1000 + kFrame, 1001), 59);
}

}  // namespace
