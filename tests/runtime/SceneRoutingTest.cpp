// Where a routed change of scene is going: the main menu (0) in a new runtime, whatever an
// earlier or a neighbouring runtime stored (tests/shell/LoadingSceneTest.cpp: what the loading
// screen does with it).
#include <gtest/gtest.h>

#include <memory>

#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

TEST(SceneRouting, EachRuntimeStartsAtTheMainMenuWithItsOwnTarget) {
    auto earlier = std::make_unique<Harness>();
    EXPECT_EQ(earlier->rt().sceneRouting().sceneInd, 0);
    earlier->rt().sceneRouting().sceneInd = 5;
    Harness beside;
    EXPECT_EQ(beside.rt().sceneRouting().sceneInd, 0) << "another runtime's target";
    beside.rt().sceneRouting().sceneInd = 9;
    EXPECT_EQ(earlier->rt().sceneRouting().sceneInd, 5);
    earlier.reset();
    Harness later;
    EXPECT_EQ(later.rt().sceneRouting().sceneInd, 0) << "an earlier runtime's target";
}

}  // namespace
