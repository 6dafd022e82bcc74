// Made sounds kept as files for later launches of the same build, and the sound bank reading
// them instead of making the sounds again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/sdl/SoundBank.h"
#include "platform/sdl/SoundFiles.h"

namespace {

namespace fs = std::filesystem;
using rt::sdl::DeviceFormat;
using rt::sdl::SoundFiles;

// Gives each test a folder of its own under the temporary directory, named after the test, so no
// two tests here see each other's files. The folder is removed before the test as well as after
// it, because a run that was killed never reached TearDown and its files would still be there.
class SoundFilesTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(testing::TempDir()) /
                 ("scoop-sound-files-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The pattern runs 3, 10, 17 and so on, wrapping at 256. As 7 is odd, all 256 byte values come
    // up before it repeats, so bytes lost, shifted or cut at a zero show up in a comparison.
    static std::vector<Uint8> someBytes(std::size_t n) {
        std::vector<Uint8> b(n);
        for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<Uint8>(i * 7 + 3);
        return b;
    }

    fs::path folder;
    DeviceFormat device;  // 44.1 kHz, 16-bit, two channels
};

// One sound is kept under one build and format, then asked for through other SoundFiles objects on
// the same folder. Each of those differs in a single thing (build, channels or rate), so a miss
// can be put down to that one thing.
TEST_F(SoundFilesTest, ASoundKeptIsReadBackOnlyByTheSameBuildAndDeviceFormat) {
    const SoundFiles files(folder, device, "build-a");
    ASSERT_TRUE(files.enabled());
    EXPECT_FALSE(files.read("van horn")) << "nothing kept yet";
    const std::vector<Uint8> horn = someBytes(5000);
    files.write("van horn", horn);
    ASSERT_TRUE(files.read("van horn"));
    EXPECT_EQ(*files.read("van horn"), horn);
    // A name that differs only in what a file name cannot hold has a file of its own.
    EXPECT_FALSE(files.read("van_horn"));
    EXPECT_NE(files.fileOf("van horn"), files.fileOf("van_horn"));

    EXPECT_FALSE(SoundFiles(folder, device, "build-b").read("van horn"))
        << "another build's sounds may differ";
    DeviceFormat mono = device;
    mono.channels = 1;
    EXPECT_FALSE(SoundFiles(folder, mono, "build-a").read("van horn"));
    DeviceFormat faster = device;
    faster.rate = 48000;
    EXPECT_FALSE(SoundFiles(folder, faster, "build-a").read("van horn"));

    // Either an empty folder or an empty build id is enough to switch the keeping off.
    EXPECT_FALSE(SoundFiles({}, device, "build-a").enabled());
    EXPECT_FALSE(SoundFiles(folder, device, "").enabled()) << "no build id: nothing is kept";
}

TEST_F(SoundFilesTest, AFileCutShortOrLongerThanItsHeaderIsNotRead) {
    const SoundFiles files(folder, device, "build-a");
    const std::vector<Uint8> sound = someBytes(4096);
    files.write("pop", sound);
    const fs::path file = files.fileOf("pop");
    const auto size = fs::file_size(file);
    // The header's length is worked out, not known: the file's size less the 4096 bytes of the
    // sound, which takes the sound to be stored byte for byte after the header.
    const struct {
        const char* what;
        std::uintmax_t size;
    } cases[] = {{"cut short", size - 1}, {"header only", size - sound.size()}, {"empty", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written whole again in every round, since the round before left the file shortened.
        files.write("pop", sound);
        fs::resize_file(file, c.size);
        EXPECT_FALSE(files.read("pop"));
    }
    files.write("pop", sound);
    std::ofstream(file, std::ios::binary | std::ios::app) << "x";
    EXPECT_FALSE(files.read("pop")) << "longer than its header says";
    files.write("pop", sound);
    EXPECT_EQ(files.read("pop"), sound) << "written over, whole again";
    // The path is copied before the suffix is added, because += changes a path in place. No file
    // of that name may be left beside the finished one.
    EXPECT_FALSE(fs::exists(fs::path(file) += ".part"));
}

#if defined(__linux__)
TEST(SoundFilesBuild, ThisBuildHasAnIdAndKeepsIt) {
    const std::string id = SoundFiles::thisBuild();
    // Sixteen hexadecimal digits stand for eight bytes.
    EXPECT_GE(id.size(), 16u) << "no build id: made sounds would never be kept";
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(SoundFiles::thisBuild(), id);
}
#endif

// Three cases go through one bank: pop has a file from this build, wow has one from another build
// only, and Clicked has none.
TEST_F(SoundFilesTest, TheBankReadsWhatThisBuildKeptAndMakesAfreshWhatAnotherBuildMade) {
    const std::string build = SoundFiles::thisBuild();
    if (build.empty()) GTEST_SKIP() << "this system keeps no build id";
    const SoundFiles ours(folder, device, build);
    const std::vector<Uint8> marked = someBytes(1000);  // no sound the bank would make
    ours.write("pop", marked);
    SoundFiles(folder, device, "an older build").write("wow", someBytes(800));
    {
        // The bank lives only in this block, so it is gone before its files are read back below.
        rt::sdl::SoundBank bank(device, folder);
        bank.request("pop");
        bank.request("wow");
        bank.request("Clicked");
        bank.waitUntilIdle();
        for (const rt::sdl::MadeSound& made : bank.collect()) {
            SCOPED_TRACE(made.name);
            if (made.name == "pop")
                EXPECT_EQ(made.bytes, marked) << "made again instead of read";
            else
                EXPECT_EQ(made.bytes, rt::sdl::makeSound(made.name, device).bytes);
        }
    }
    EXPECT_EQ(ours.read("wow"), rt::sdl::makeSound("wow", device).bytes)
        << "the older build's file was not written over";
    EXPECT_EQ(ours.read("Clicked"), rt::sdl::makeSound("Clicked", device).bytes);
}

// A sound let go of and asked for again comes once, whether the worker had begun it or not
// (twice, the second would take the place of a clip that may be sounding).
TEST(SoundBankForget, ASoundLetGoAndAskedAgainIsHandedOverOnce) {
    rt::sdl::SoundBank bank(DeviceFormat{});
    // The third round lets go of music once more after wow has been queued, by which time the
    // worker may have begun on it.
    for (const char* name : {"music", "wow", "music"}) {
        bank.request(name);
        bank.forget(name);
        EXPECT_FALSE(bank.asked(name));
        bank.request(name);
        EXPECT_TRUE(bank.asked(name));
    }
    bank.waitUntilIdle();
    std::map<std::string, int> handed;
    for (const rt::sdl::MadeSound& made : bank.collect()) ++handed[made.name];
    EXPECT_EQ(handed, (std::map<std::string, int>{{"music", 1}, {"wow", 1}}));
}

}  // namespace
