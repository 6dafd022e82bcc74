#pragma once
// The resting rule of the scenes' layout: every prop at rest stands on a surface (a counter, a
// shelf, the pavement, the floor) or is held by another prop (a crate on a trolley, a card on
// its board, a net on its hook). A scene's test lists its resting props in a table, each with
// what it rests on, and checks them at a moment when they are at rest:
//
//   const Surface counter{"counter", -750, 750, -180, -236};   // canvas units, y up
//   const RestingProp props[] = {{"TubArt", "counter"}, {"TrolleyCrate", "Trolley"}};
//   expectResting(h, props, {counter});
//
// A prop's picture is its Image or SpriteRenderer drawn at its size on its transform (turns
// and scales included; the pictures' soft shadows and rims are what the tolerance is for).
// Standing: the middle of the picture's bottom edge lies on the surface (between its left and
// right ends, and between its top and bottom lines: up to the tolerance below the bottom line,
// a third of it above the top line) or inside the holder's picture (the tolerance around it).
// Hanging: the prop's own point (where its handle or string ends) lies inside the holder's picture.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/Math.h"
#include "support/Harness.h"

namespace testing_support {

// A band of the screen that things stand on, in canvas units (1500 x 1000, y up, (0, 0) the
// middle of the screen): a counter's top, a shelf, the pavement, the floor.
struct Surface {
    std::string name;
    float left, right;  // x
    float top, bottom;  // y: a standing prop's bottom edge lies between these lines
};

struct RestingProp {
    std::string prop;  // an object with a picture
    std::string on;    // a surface's name, or else the object that holds the prop
    bool hangs = false;
};

// A picture's bounds on screen in canvas units; an object without a picture fails the test.
struct ScreenBox {
    float left = 0, right = 0, bottom = 0, top = 0;
};
ScreenBox pictureBox(Harness& h, const std::string& object);

// Canvas units of tolerance around a surface or a holder.
constexpr float kRestingTolerance = 30;

::testing::AssertionResult rests(Harness& h, const RestingProp& p,
                                 std::initializer_list<Surface> surfaces,
                                 float tolerance = kRestingTolerance);

template <std::size_t N>
void expectResting(Harness& h, const RestingProp (&props)[N],
                   std::initializer_list<Surface> surfaces, float tolerance = kRestingTolerance) {
    for (const RestingProp& p : props) EXPECT_TRUE(rests(h, p, surfaces, tolerance));
}

}  // namespace testing_support
