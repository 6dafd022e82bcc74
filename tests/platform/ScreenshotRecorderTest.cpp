// Pictures into a folder that takes none: said once, not for every picture of the run.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/OffscreenPictures.h"
#include "platform/sdl/ParticleSim.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

TEST(ScreenshotRecorder, AFolderThatTakesNoPicturesIsReportedOnce) {
    Harness h;
    h.rt().scenes().add(0, "0.Plain", [](rt::Runtime&) {});
    // /proc exists, and no one (root neither) can make a file in it.
    rt::sdl::ScreenshotRecorder recorder(h.rt(), "/proc", 0.25, SCOOP_ASSET_DIR);
    ASSERT_TRUE(recorder.ok());
    rt::sdl::ParticleWorld particles;
    h.load(0);
    for (int i = 0; i < 5 * 60; ++i) {
        h.frame();
        recorder.afterFrame(h.rt(), particles);
    }
    recorder.finish(h.rt(), particles);
    EXPECT_TRUE(recorder.written().empty());
    int told = 0;
    for (const std::string& line : h.logLines()) told += line.rfind("could not write", 0) == 0;
    EXPECT_EQ(told, 1);
}

}  // namespace
