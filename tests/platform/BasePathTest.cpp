// The game finds its own folder through SDL, wherever it was started from.
#include "platform/sdl/BasePath.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(BasePath, IsTheFolderOfTheRunningProgram) {
    const std::filesystem::path folder = rt::sdl::executableFolder();
    ASSERT_TRUE(folder.is_absolute()) << folder;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "test_platform")) << folder;
    EXPECT_NE(folder.string().back(), '/') << folder;
}
