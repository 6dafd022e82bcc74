// Finding the game's files: beside the executable first, then the build's source tree.
#include "services/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Builds a small install tree in a temporary folder: the executable's bin is there from the start,
// the data folders only in the tests that create them.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests running side by side out of each other's
        // folders.
        root = fs::temp_directory_path() /
               ("scoop-data-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "prefix" / "bin");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path bin() const { return root / "prefix" / "bin"; }
    fs::path installed() const { return root / "prefix" / "share" / "scoop-studio"; }
    fs::path source() const { return root / "src" / "assets"; }
    // The ui subfolder is what makes a folder count as holding the game's data.
    void makeData(const fs::path& folder) const { fs::create_directories(folder / "ui"); }

    rt::DataFolder find(const fs::path& executableFolder, const fs::path& fallback) const {
        return rt::findDataFolder(
            rt::dataFolderCandidates(executableFolder, "../share/scoop-studio", fallback));
    }

    fs::path root;
};

TEST_F(DataFolderTest, TheInstalledDataBesideTheExecutableComesFirst) {
    makeData(installed());
    makeData(source());
    const rt::DataFolder d = find(bin(), source());
    EXPECT_EQ(d.path, installed());
    // Both candidates are listed although the first one already matched.
    ASSERT_EQ(d.lookedIn.size(), 2u);
    // bin/../share/scoop-studio names the same place, but path equality compares the written
    // parts, so the candidate must have its .. folded away.
    EXPECT_EQ(d.lookedIn[0], installed()) << "the candidate is not written plainly";
}

TEST_F(DataFolderTest, ABuildWithoutInstalledDataUsesItsSourceTree) {
    makeData(source());
    EXPECT_EQ(find(bin(), source()).path, source());
    // A folder that is there but holds no pictures is passed over.
    fs::create_directories(installed());
    // The installed folder now exists but has no ui inside, so existence alone must not win.
    EXPECT_EQ(find(bin(), source()).path, source());
}

TEST_F(DataFolderTest, NothingFoundNamesEveryPlaceInOneLine) {
    struct Case {
        const char* what;
        bool knowsExecutable;
        bool hasFallback;
        std::string message;
    };
    const std::string prefixed = installed().string(), built = source().string();
    const Case cases[] = {
        {"both places", true, true,
         "the game's files were not found; looked in " + prefixed + " and " + built},
        {"no build fallback", true, false,
         "the game's files were not found; looked in " + prefixed},
        {"executable unknown", false, true, "the game's files were not found; looked in " + built},
    };
    for (const Case& c : cases) {
        // No data folder is created here, and an empty path stands for a place that is not known:
        // it must drop out of the list, leaving one name and no "and".
        const rt::DataFolder d =
            find(c.knowsExecutable ? bin() : fs::path(), c.hasFallback ? source() : fs::path());
        EXPECT_FALSE(d.found()) << c.what;
        EXPECT_EQ(d.notFoundMessage(), c.message) << c.what;
        EXPECT_EQ(d.notFoundMessage().find('\n'), std::string::npos) << c.what;
    }
}

}  // namespace
