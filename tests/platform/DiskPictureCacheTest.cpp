// The disk cache of pictures stays under its size cap: the pictures unused longest go first,
// a picture read counts as used, and files that are not pictures are never removed.
#include "platform/sdl/DiskPictureCache.h"
#include "platform/sdl/PictureCache.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Gives each test an empty folder named after the test, so that tests running at the same time do
// not touch each other's files.
class DiskPictureCachePrune : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(testing::TempDir()) /
                 ("scoop-prune-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left its folder behind, so it is cleared before the
        // test as well as after.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A file of `kb` kilobytes last used `ago` before now.
    void file(const std::string& name, int kb, fs::file_time_type::duration ago) const {
        // The unnamed stream is closed at the end of this statement. The time has to be set after
        // that, since a later write would put it back to now.
        std::ofstream(folder / name, std::ios::binary) << std::string(kb * 1024, 'x');
        fs::last_write_time(folder / name, fs::file_time_type::clock::now() - ago);
    }
    std::vector<std::string> left() const {
        std::vector<std::string> names;
        for (const auto& f : fs::directory_iterator(folder))
            names.push_back(f.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted; the expected lists
        // have to be in sorted order too.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

TEST_F(DiskPictureCachePrune, TheLongestUnusedPicturesGoUntilTheRestFitUnderTheCap) {
    // One cap, with the number of files prune() should report as removed and the sorted names that
    // should remain.
    struct Case {
        const char* what;
        std::uintmax_t capKb;
        std::size_t removed;
        std::vector<std::string> left;
    };
    // The four picture files add up to 50 + 3 * 100 = 350 KB. At a cap of 250 the 50 KB piece goes
    // (300 left), then a-10-1.png (200 left), and pruning stops. The 501 KB of notes are not
    // counted: at a cap of 400 nothing is removed.
    const Case cases[] = {
        {"all fit",
         400,
         0,
         {"a-10-1.png", "b-10-1.png", "c-10-1.png", "d-10-1.png.part3", "next-0.txt",
          "scene-0-500.txt"}},
        {"exactly at the cap",
         350,
         0,
         {"a-10-1.png", "b-10-1.png", "c-10-1.png", "d-10-1.png.part3", "next-0.txt",
          "scene-0-500.txt"}},
        // The oldest goes first, a cut-off piece of a picture like any other.
        {"one over",
         349,
         1,
         {"a-10-1.png", "b-10-1.png", "c-10-1.png", "next-0.txt", "scene-0-500.txt"}},
        {"two to go", 250, 2, {"b-10-1.png", "c-10-1.png", "next-0.txt", "scene-0-500.txt"}},
        {"only the newest fits", 150, 3, {"c-10-1.png", "next-0.txt", "scene-0-500.txt"}},
        {"nothing fits", 10, 4, {"next-0.txt", "scene-0-500.txt"}},
    };
    for (const Case& c : cases) {
        // Pruning deletes files, so every case starts from a freshly filled folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file("d-10-1.png.part3", 50, 4h);
        file("a-10-1.png", 100, 3h);
        file("b-10-1.png", 100, 2h);
        file("c-10-1.png", 100, 1h);
        // The scene notes beside the pictures are old and large, and stay.
        file("scene-0-500.txt", 500, 48h);
        file("next-0.txt", 1, 48h);
        const rt::sdl::DiskPictureCache disk(folder);
        EXPECT_EQ(disk.prune(c.capKb * 1024), c.removed) << c.what;
        EXPECT_EQ(left(), c.left) << c.what;
    }
}

TEST_F(DiskPictureCachePrune, APictureReadBackIsKeptOverANewerUnusedOne) {
    const rt::sdl::DiskPictureCache disk(folder);
    rt::sdl::Pixels pixels;
    pixels.w = 64;
    pixels.h = 64;
    for (int i = 0; i < 64 * 64; ++i)
        for (std::uint8_t v :
             {std::uint8_t(i), std::uint8_t(i >> 4), std::uint8_t(i * 7), std::uint8_t(255)})
            pixels.rgba.push_back(v);
    ASSERT_TRUE(disk.keep("ui/read", 64, "<svg read/>", pixels));
    ASSERT_TRUE(disk.keep("ui/unread", 64, "<svg unread/>", pixels));
    const fs::path read = disk.fileFor("ui/read", 64, "<svg read/>");
    const fs::path unread = disk.fileFor("ui/unread", 64, "<svg unread/>");
    // Both files were written a moment ago, so their ages are set by hand. By these alone the
    // picture to be read is the older one and would be removed first.
    fs::last_write_time(read, fs::file_time_type::clock::now() - 2h);
    fs::last_write_time(unread, fs::file_time_type::clock::now() - 1h);

    rt::sdl::Pixels back;
    // The read has to renew the file's time, which puts it ahead of the picture that is one hour
    // old.
    ASSERT_TRUE(disk.load("ui/read", 64, "<svg read/>", back));
    EXPECT_EQ(back.rgba, pixels.rgba);
    // The cap is exactly the size of the picture that was read, so there is no room for both and
    // one must go.
    EXPECT_EQ(disk.prune(fs::file_size(read)), 1u);
    EXPECT_TRUE(fs::exists(read)) << "the picture just read went";
    EXPECT_FALSE(fs::exists(unread));
}

TEST(DiskPictureCache, AFolderOfNothingPrunesNothing) {
    // An empty path gives a cache without a folder. Even a cap of zero, which asks for everything
    // to go, then removes nothing.
    EXPECT_EQ(rt::sdl::DiskPictureCache({}).prune(0), 0u);
    const fs::path gone = fs::path(testing::TempDir()) / "scoop-prune-never-made" / "pictures";
    // The parent goes as well, so the cache has two levels of folder to make.
    fs::remove_all(gone.parent_path());
    const rt::sdl::DiskPictureCache disk(gone);  // made on the way
    EXPECT_EQ(disk.prune(0), 0u);
    fs::remove_all(gone.parent_path());
}

}  // namespace

namespace {

// A plain 64 by 64 picture. The buffer has to hold width * height * 4 bytes, here 16384.
rt::sdl::Pixels somePixels() {
    rt::sdl::Pixels p;
    p.w = 64;
    p.h = 64;
    p.rgba.assign(64 * 64 * 4, 0x7f);
    return p;
}

// A disk that is full (/dev/full says so at every write) or a folder that cannot be written:
// the picture is not kept, libpng prints nothing of its own, and the reason is told back.
TEST(DiskPictureCacheWrites, AWriteThatFailsIsQuietAndTellsWhy) {
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    testing::internal::CaptureStderr();
    const bool written = rt::sdl::encodePng(full, somePixels());
    // Standard output buffering can hold back the bytes until the file is closed, so the full disk
    // may be noticed only here. The picture counts as written only if both the encoding and the
    // close succeed.
    const bool closed = std::fclose(full) == 0;
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(written && closed) << "a full disk took the picture";
    EXPECT_EQ(printed, "") << "libpng printed its own lines";

    const fs::path blocker = fs::path(testing::TempDir()) / "scoop-cache-blocker";
    // A plain file stands where a folder is needed, so opening anything beneath it fails with
    // ENOTDIR on any account, even one that ignores permissions.
    std::ofstream(blocker) << "a file where the cache folder should be";
    testing::internal::CaptureStderr();
    int error = 0;
    EXPECT_FALSE(rt::sdl::writePng(blocker / "picture.png", somePixels(), &error));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(error, ENOTDIR);
    fs::remove(blocker);
}

TEST(DiskPictureCacheWrites, AFullCacheIsToldInOneLineOfOurs) {
    struct Case {
        int error;
        const char* told;
    };
    for (const Case& c : {Case{ENOSPC, "the picture cache is full (/c/pictures)"},
                          Case{EDQUOT, "the picture cache is full (/c/pictures)"},
                          Case{EACCES, "the picture cache cannot be written (/c/pictures: "},
                          Case{ENOTDIR, "the picture cache cannot be written (/c/pictures: "}}) {
        // A full disk and a used-up quota share one wording. For other errors the text goes on
        // after the folder, so only the start of the line is compared.
        const std::string line = rt::sdl::diskKeepProblem(c.error, "/c/pictures");
        EXPECT_EQ(line.rfind(c.told, 0), 0u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

// However many pictures cannot be kept, the window's cache says so once, in its own words, and
// nothing of libpng's reaches standard error. Files are limited to 1 KB here (as a full disk
// refuses what does not fit), so every picture's PNG fails part-way through.
TEST(DiskPictureCacheWrites, PicturesThatCannotBeKeptAreToldOnce) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const fs::path folder = fs::path(testing::TempDir()) / "scoop-cache-refusing";
    fs::remove_all(folder);
    rt::Log log;
    std::vector<std::string> lines;
    log.addSink([&](rt::LogLevel, std::string_view line) { lines.emplace_back(line); });
    testing::internal::CaptureStderr();
    {
        rt::sdl::PictureCache cache(renderer, SCOOP_ASSET_DIR, log);
        cache.setScale(0.05f);
        cache.setDiskCache(folder);
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        // Only the soft limit is lowered. The hard limit stays, which lets the process raise the
        // soft one again afterwards without special rights.
        small.rlim_cur = 1024;
        // A write past the limit raises SIGXFSZ, which by default kills the process. It has to be
        // ignored before the limit is lowered; the write then fails with EFBIG, which belongs to
        // the "cannot be written" wording.
        void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        for (const char* name : {"bg/kitchen", "bg/menu", "bg/parlour"}) {
            cache.beginFrame();
            cache.picture(name, 600, 400);
            // The limit holds for every thread of the process, so the workers must finish their
            // writes before it is lifted.
            cache.waitForWorkers();
        }
        ::setrlimit(RLIMIT_FSIZE, &before);
        // The old handler returns only after the limit is lifted, so no write can meet the small
        // limit with the signal active.
        std::signal(SIGXFSZ, oldHandler);
        // Two more frames run with the workers done, so a report held until a frame begins can
        // come out, and so can an unwanted repeat.
        cache.beginFrame();
        cache.beginFrame();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("the picture cache cannot be written (" + folder.string() + ": ", 0),
              0u)
        << lines[0];
    // A write that fails part-way must also remove its unfinished piece.
    for (const auto& f : fs::directory_iterator(folder))
        EXPECT_EQ(f.path().string().find(".part"), std::string::npos) << "a piece was left";
    fs::remove_all(folder);
    // The cache was built on this renderer, so the renderer goes only after the block above has
    // destroyed the cache, and the surface it draws on goes last.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
