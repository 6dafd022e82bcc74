#pragma once
// Assertions on runtime values that state expected and actual on failure.
#include <gtest/gtest.h>

#include "engine/Math.h"

namespace testing_support {

inline ::testing::AssertionResult near(rt::Vec3 expected, rt::Vec3 actual, float eps = 1e-3f) {
    if (rt::nearlyEqual(expected, actual, eps)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
           << ") but got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace testing_support
