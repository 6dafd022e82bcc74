/*
 * Reduces a prop to one point in canvas units and tests whether that point lies on a surface or
 * within a holder's picture. The rests function tries the given surfaces by name first and treats
 * the name as an object only when none matches. World positions are divided by kCanvasScale before
 * any comparison, because surfaces and tolerances are in canvas units. Positions are read as they
 * are at the call, so the props must already be at rest.
 */
#include "support/RestingProps.h"

#include <algorithm>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "scenes/Kit.h"

namespace testing_support {
namespace {

bool pictureSize(const rt::GameObject& o, rt::Vec2& size) {
    if (const auto* image = o.getComponent<rt::Image>()) {
        size = image->size;
        return true;
    }
    if (const auto* sprite = o.getComponent<rt::SpriteRenderer>()) {
        size = sprite->size;
        return true;
    }
    return false;
}

bool within(float v, float low, float high, float tolerance) {
    return v >= low - tolerance && v <= high + tolerance;
}

std::string describe(const ScreenBox& b) {
    std::ostringstream s;
    s << "x " << b.left << ".." << b.right << ", y " << b.bottom << ".." << b.top;
    return s.str();
}

}  // namespace

ScreenBox pictureBox(Harness& h, const std::string& name) {
    const rt::GameObject& o = h.object(name);
    rt::Vec2 size;
    if (!pictureSize(o, size)) {
        // A non-fatal failure: the test is marked failed but carries on with an all-zero box.
        ADD_FAILURE() << name << " has no picture";
        return {};
    }
    // Starts inside out so that the first corner replaces all four limits.
    ScreenBox box{1e9f, -1e9f, 1e9f, -1e9f};
    for (const float sx : {-0.5f, 0.5f})
        for (const float sy : {-0.5f, 0.5f}) {
            // Transforming each corner keeps turns and scales: a 100 x 40 picture turned a quarter
            // gives a box 40 wide and 100 high.
            const rt::Vec3 w = o.transform().transformPoint({size.x * sx, size.y * sy, 0});
            const float x = w.x / scenes::kit::kCanvasScale, y = w.y / scenes::kit::kCanvasScale;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.bottom = std::min(box.bottom, y);
            box.top = std::max(box.top, y);
        }
    return box;
}

::testing::AssertionResult rests(Harness& h, const RestingProp& p,
                                 std::initializer_list<Surface> surfaces, float tolerance) {
    rt::Vec2 point;
    std::string what;
    if (p.hangs) {
        const rt::Vec3 w = h.object(p.prop).transform().position();
        point = {w.x / scenes::kit::kCanvasScale, w.y / scenes::kit::kCanvasScale};
        what = "its point";
    } else {
        const ScreenBox b = pictureBox(h, p.prop);
        point = {(b.left + b.right) / 2, b.bottom};
        what = "its bottom edge";
    }
    std::ostringstream at;
    at << p.prop << ": " << what << " at (" << point.x << ", " << point.y << ")";
    for (const Surface& s : surfaces) {
        // The first surface of that name settles the result; a miss there never falls through to
        // the holder test.
        if (s.name != p.on) continue;
        // A picture's soft shadow may reach below the surface's front edge; hardly any gap
        // above the surface's top line is allowed, or the prop floats.
        const float lift = tolerance / 3;
        // Sideways there is no tolerance. With tolerance 30, a surface from -236 to -180 accepts y
        // from -266 to -170.
        if (within(point.x, s.left, s.right, 0) && point.y >= s.bottom - tolerance &&
            point.y <= s.top + lift)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << at.str() << " is not on the " << s.name << " (x " << s.left << ".." << s.right
               << ", y " << s.bottom - tolerance << ".." << s.top + lift << ")";
    }
    const ScreenBox holder = pictureBox(h, p.on);
    if (within(point.x, holder.left, holder.right, 0) &&
        within(point.y, holder.bottom, holder.top, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << at.str() << " is not held by " << p.on << " (" << describe(holder) << ")";
}

}  // namespace testing_support
