/*
 * Checks how the game's 3:2 picture is fitted into a window and how window points turn into game
 * points. The fit gives the picture's corner and size in window pixels, and the conversions then
 * work from that box. A window without width gives an empty box.
 */
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    float windowW, windowH;
    float x, y, w, h;
};

TEST(Letterbox, KeepsThreeToTwoCentredInAnyWindow) {
    // At 1920 x 1080 the height decides: 1080 x 1.5 = 1620 wide, leaving two bars of 150. Results
    // are whole pixels, so 1000 / 1.5 becomes 667.
    const FitCase cases[] = {
        {1500, 1000, 0, 0, 1500, 1000},    // exact
        {1800, 1000, 150, 0, 1500, 1000},  // wide: bars left and right
        {1500, 1400, 0, 200, 1500, 1000},  // tall: bars above and below
        {750, 500, 0, 0, 750, 500},       {1920, 1080, 150, 0, 1620, 1080},
        {1000, 1500, 0, 416, 1000, 667},  // a phone held upright
    };
    for (const FitCase& c : cases) {
        const rt::sdl::Letterbox box = rt::sdl::Letterbox::fit(c.windowW, c.windowH);
        SCOPED_TRACE(testing::Message() << "window " << c.windowW << " x " << c.windowH);
        EXPECT_FLOAT_EQ(box.x, c.x);
        EXPECT_FLOAT_EQ(box.y, c.y);
        EXPECT_FLOAT_EQ(box.w, c.w);
        EXPECT_FLOAT_EQ(box.h, c.h);
    }
}

TEST(Letterbox, WindowPointsBecomeGamePointsThroughTheBars) {
    const rt::sdl::Letterbox box = rt::sdl::Letterbox::fit(1800, 1000);
    const rt::Vec2 centre = box.toGame({900, 500});
    EXPECT_FLOAT_EQ(centre.x, 750);
    EXPECT_FLOAT_EQ(centre.y, 500);
    EXPECT_TRUE(box.contains({151, 1}));
    EXPECT_FALSE(box.contains({100, 500}));  // in the left bar
    EXPECT_LT(box.toGame({100, 500}).x, 0);  // off the game's screen, not clamped onto it
}

TEST(Letterbox, ADegenerateWindowGivesAnEmptyPicture) {
    const rt::sdl::Letterbox box = rt::sdl::Letterbox::fit(0, 600);
    EXPECT_EQ(box.w, 0);
    EXPECT_EQ(box.h, 0);
}

}  // namespace
