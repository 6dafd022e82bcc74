// Easing curves: exact end points, no jump next to them, and the relations between the in,
// out and in-out member of each family (which catch a wrong sign or constant in a formula).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Easing.h"

namespace {

using rt::Ease;

struct Curve {
    const char* name;
    Ease ease;
};

const std::vector<Curve> kEveryCurve = {
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
    {"Spring", Ease::Spring},
};

class EveryCurve : public ::testing::TestWithParam<Curve> {};

TEST_P(EveryCurve, EndsExactlyAndWithoutAJump) {
    const Ease e = GetParam().ease;
    EXPECT_EQ(0.f, rt::ease(e, 0));
    EXPECT_EQ(1.f, rt::ease(e, 1));
    // Outside [0, 1] the curve holds its end values.
    EXPECT_EQ(0.f, rt::ease(e, -0.5f));
    EXPECT_EQ(1.f, rt::ease(e, 7));
    // Next to each end the value is next to the end value: a curve whose formula is wrong is
    // only right at the two points that are special-cased.
    EXPECT_NEAR(0.f, rt::ease(e, 1e-5f), 0.01f);
    EXPECT_NEAR(1.f, rt::ease(e, 1 - 1e-5f), 0.01f);
    for (int i = 1; i < 100; ++i) {
        const float v = rt::ease(e, static_cast<float>(i) / 100);
        ASSERT_TRUE(std::isfinite(v)) << "at t = " << i << "/100";
        ASSERT_LT(std::fabs(v), 3.f) << "at t = " << i << "/100";
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, EveryCurve, ::testing::ValuesIn(kEveryCurve),
                         [](const auto& p) { return std::string(p.param.name); });

struct Family {
    const char* name;
    Ease in, out, inOut;
    bool inOutHalvesIn;  // the in-out curve is the in curve squeezed into each half
};

class CurveFamily : public ::testing::TestWithParam<Family> {};

TEST_P(CurveFamily, OutMirrorsInAndInOutIsSymmetric) {
    const Family& f = GetParam();
    for (int i = 1; i < 50; ++i) {
        const float t = static_cast<float>(i) / 50;
        SCOPED_TRACE("t = " + std::to_string(t));
        EXPECT_NEAR(1 - rt::ease(f.in, 1 - t), rt::ease(f.out, t), 1e-4f);
        EXPECT_NEAR(1 - rt::ease(f.inOut, 1 - t), rt::ease(f.inOut, t), 1e-4f);
        if (f.inOutHalvesIn && t < 0.5f) {
            EXPECT_NEAR(rt::ease(f.in, 2 * t) / 2, rt::ease(f.inOut, t), 1e-4f);
        }
    }
    EXPECT_NEAR(0.5f, rt::ease(f.inOut, 0.5f), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Families, CurveFamily,
    ::testing::Values(Family{"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
                      Family{"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
                      Family{"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
                      Family{"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
                      Family{"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
                      Family{"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
                      Family{"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
                      Family{"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
                             true},
                      Family{"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Easing, KnownValues) {
    struct Point {
        Ease ease;
        float t, expected;
    };
    const std::vector<Point> points = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutSine, 1.f / 3, 0.5f},  {Ease::InExpo, 0.9f, 0.5f},
        {Ease::OutBounce, 1 / 2.75f, 1}, {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (const Point& p : points)
        EXPECT_NEAR(p.expected, rt::ease(p.ease, p.t), 1e-4f)
            << "curve " << static_cast<int>(p.ease) << " at " << p.t;
    // The back curves dip below 0 (or above 1) on the way; the plain ones never leave [0, 1].
    EXPECT_LT(rt::ease(Ease::InBack, 0.2f), 0.f);
    EXPECT_GT(rt::ease(Ease::OutBack, 0.8f), 1.f);
}

}  // namespace
