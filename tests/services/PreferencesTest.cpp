// The preference store: values survive a restart, every write replaces the file atomically,
// and a damaged file is reported, kept aside and treated as empty.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/Log.h"
#include "runtime/Runtime.h"
#include "services/Preferences.h"

namespace fs = std::filesystem;
using rt::FilePreferences;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const fs::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

class PreferencesFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "scoop-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "preferences.txt";
        log_.addSink([this](rt::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::vector<fs::path> entries() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir_, file_;
    rt::Log log_;
    std::vector<std::string> lines_;
};

const std::string kTwoKeys = "scoop-studio preferences 1\nConsentSet=0\nStartPolicy=100\nend\n";

TEST_F(PreferencesFile, ValuesSurviveARestartAndTheFileReadsAsDocumented) {
    {
        FilePreferences prefs(file_, log_);
        EXPECT_FALSE(prefs.hasKey("StartPolicy"));
        EXPECT_EQ(prefs.getInt("StartPolicy", 7), 7);
        prefs.setInt("StartPolicy", 100);
        prefs.setInt("ConsentSet", 0);
        prefs.setInt("Gone", -5);
        prefs.deleteKey("Gone");
    }
    EXPECT_EQ(readAll(file_), kTwoKeys);
    FilePreferences again(file_, log_);
    EXPECT_TRUE(again.hasKey("StartPolicy"));
    EXPECT_EQ(again.getInt("StartPolicy"), 100);
    EXPECT_TRUE(again.hasKey("ConsentSet"));
    EXPECT_EQ(again.getInt("ConsentSet", 9), 0);
    EXPECT_FALSE(again.hasKey("Gone"));
    EXPECT_TRUE(lines_.empty()) << lines_.front();
    EXPECT_EQ(entries(), std::vector<fs::path>{"preferences.txt"});  // no temporary left over
}

TEST_F(PreferencesFile, EveryWriteIsOnDiskAtOnceAndTheFolderIsCreated) {
    const fs::path nested = dir_ / "a" / "b" / "prefs.txt";
    FilePreferences prefs(nested, log_);
    prefs.setInt("x", 1);
    EXPECT_EQ(readAll(nested), "scoop-studio preferences 1\nx=1\nend\n");
    prefs.setInt("x", 2);
    EXPECT_EQ(readAll(nested), "scoop-studio preferences 1\nx=2\nend\n");
    prefs.deleteKey("x");
    EXPECT_EQ(readAll(nested), "scoop-studio preferences 1\nend\n");
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PreferencesFile, AnyKeyRoundTrips) {
    const std::vector<std::string> keys = {"a=b", "with space", "line\nbreak", "100%", "#x", "é"};
    {
        FilePreferences prefs(file_, log_);
        int v = 0;
        for (const auto& k : keys) prefs.setInt(k, ++v);
    }
    FilePreferences again(file_, log_);
    int v = 0;
    for (const auto& k : keys) EXPECT_EQ(again.getInt(k, -1), ++v) << k;
    EXPECT_TRUE(lines_.empty());
}

// A crash at any byte of a write leaves the previous content, and the next launch reads it.
TEST_F(PreferencesFile, TornWriteAtEveryByteLeavesTheOldContent) {
    writeAll(file_, kTwoKeys);
    std::map<std::string, int, std::less<>> next{{"ConsentSet", 0}, {"StartPolicy", 100}, {"Z", 3}};
    const std::string newText = rt::preferences::serialize(next);
    for (std::size_t cut = 0; cut < newText.size(); ++cut) {
        std::string reason;
        ASSERT_FALSE(rt::preferences::replaceFileAtomically(file_, newText, &reason, cut));
        EXPECT_EQ(readAll(file_), kTwoKeys) << "crash after " << cut << " bytes";
        FilePreferences reopened(file_, log_);
        EXPECT_EQ(reopened.getInt("StartPolicy"), 100) << "crash after " << cut << " bytes";
        EXPECT_FALSE(reopened.hasKey("Z")) << "crash after " << cut << " bytes";
    }
    EXPECT_TRUE(lines_.empty()) << lines_.front();
    // The leftover temporary file does no harm: the next write replaces it and the file.
    FilePreferences prefs(file_, log_);
    prefs.setInt("Z", 3);
    EXPECT_EQ(readAll(file_), newText);
    EXPECT_EQ(entries(), std::vector<fs::path>{"preferences.txt"});
}

// A file cut off at any point (by something other than us) is never misread as other values.
TEST_F(PreferencesFile, CutOffFileIsDetectedMovedAsideAndEmpty) {
    for (std::size_t cut = 0; cut < kTwoKeys.size(); ++cut) {
        if (cut == 0) continue;  // an empty file is covered by the table below
        writeAll(file_, kTwoKeys.substr(0, cut));
        lines_.clear();
        {
            FilePreferences prefs(file_, log_);
            EXPECT_FALSE(prefs.hasKey("StartPolicy")) << "cut at " << cut;
            EXPECT_FALSE(prefs.hasKey("ConsentSet")) << "cut at " << cut;
        }
        ASSERT_EQ(lines_.size(), 1u) << "cut at " << cut;
        EXPECT_FALSE(fs::exists(file_)) << "cut at " << cut;
        EXPECT_EQ(readAll(file_.string() + ".bad"), kTwoKeys.substr(0, cut)) << "cut at " << cut;
        fs::remove(file_.string() + ".bad");
    }
}

TEST_F(PreferencesFile, DamagedFilesAreReportedOnceKeptAsideAndNeverDeleted) {
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"garbage", "\x01\x02 hello\n"},
        {"wrong header", "preferences 2\nStartPolicy=100\nend\n"},
        {"no equals", "scoop-studio preferences 1\nStartPolicy 100\nend\n"},
        {"not a number", "scoop-studio preferences 1\nStartPolicy=ten\nend\n"},
        {"trailing junk in value", "scoop-studio preferences 1\nStartPolicy=100x\nend\n"},
        {"too large", "scoop-studio preferences 1\nStartPolicy=99999999999\nend\n"},
        {"empty key", "scoop-studio preferences 1\n=4\nend\n"},
        {"bad escape", "scoop-studio preferences 1\na%4=4\nend\n"},
        {"duplicate", "scoop-studio preferences 1\na=1\na=2\nend\n"},
        {"after end", "scoop-studio preferences 1\nend\na=1\n"},
        {"windows line ends", "scoop-studio preferences 1\r\na=1\r\nend\r\n"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        writeAll(file_, c.text);
        lines_.clear();
        FilePreferences prefs(file_, log_);
        EXPECT_FALSE(prefs.hasKey("StartPolicy")) << c.what;
        ASSERT_EQ(lines_.size(), 1u) << c.what;
        EXPECT_NE(lines_[0].find(file_.string()), std::string::npos) << lines_[0];
        // Each damaged file gets its own name; earlier ones are never overwritten.
        const std::string aside = file_.string() + (i == 0 ? ".bad" : ".bad." + std::to_string(i));
        EXPECT_EQ(readAll(aside), c.text) << c.what;
        EXPECT_NE(lines_[0].find(aside), std::string::npos) << lines_[0];
        // The store works normally afterwards.
        prefs.setInt("StartPolicy", 100);
        EXPECT_EQ(FilePreferences(file_, log_).getInt("StartPolicy"), 100) << c.what;
        fs::remove(file_);
    }
}

// An empty file is damaged in its own words, not in those of a file cut off mid-line.
TEST_F(PreferencesFile, AnEmptyFileIsCalledEmpty) {
    writeAll(file_, "");
    FilePreferences prefs(file_, log_);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("the file is empty"), std::string::npos) << lines_[0];
    EXPECT_EQ(lines_[0].find("complete line"), std::string::npos) << lines_[0];
}

// A handful of small integers never needs more than 64 KB: a bigger file, even well formed,
// is refused as damaged without being read whole.
TEST_F(PreferencesFile, AFileOver64KBIsRefusedAsDamaged) {
    auto wellFormed = [](std::size_t atLeast) {
        std::map<std::string, int, std::less<>> values;
        for (int i = 0; rt::preferences::serialize(values).size() < atLeast; ++i)
            values["Key" + std::to_string(i)] = i;
        return rt::preferences::serialize(values);
    };
    const std::string small = wellFormed(60 * 1024);
    const std::string big = wellFormed(100 * 1024);
    ASSERT_TRUE(rt::preferences::parse(big)) << "the big file is well formed";

    writeAll(file_, small);
    EXPECT_TRUE(FilePreferences(file_, log_).hasKey("Key0"));
    EXPECT_TRUE(lines_.empty());

    writeAll(file_, big);
    FilePreferences prefs(file_, log_);
    EXPECT_FALSE(prefs.hasKey("Key0"));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("larger than 64 KB"), std::string::npos) << lines_[0];
    EXPECT_EQ(readAll(file_.string() + ".bad"), big);
}

// Only a regular file (or a folder) is ever moved aside. Anything else at the path is left
// exactly as it is, said once, and nothing is saved over it in this run. (Device nodes are
// reached through a link, so no real node is ever at stake here.)
TEST_F(PreferencesFile, WhatIsNeitherAFileNorAFolderIsLeftAlone) {
    struct NodeCase {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type type;  // what the path still is afterwards
    };
    const std::vector<NodeCase> cases = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         fs::file_type::fifo},
        {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         fs::file_type::character},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(file_);
        lines_.clear();
        {
            FilePreferences prefs(file_, log_);
            EXPECT_FALSE(prefs.hasKey("StartPolicy"));
            prefs.setInt("StartPolicy", 100);  // kept in memory only
            prefs.setInt("ConsentSet", 0);
            EXPECT_EQ(prefs.getInt("StartPolicy"), 100);
        }
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("not a regular file"), std::string::npos) << lines_[0];
        EXPECT_EQ(fs::status(file_).type(), c.type);
        EXPECT_EQ(entries(), std::vector<fs::path>{"preferences.txt"}) << "nothing moved or made";
        fs::remove(file_);
    }
}

// What may stand at the preference path, and what is left on disk after a launch that saves
// two values. Nothing that is not a plain file of ours is renamed, replaced or written into; a
// link keeps being a link and its target gets the values; a read-only file keeps its content
// and its mark.
TEST_F(PreferencesFile, EveryKindOfPathLeavesTheRightThingOnDisk) {
    const std::string saved = "scoop-studio preferences 1\nConsentSet=0\nStartPolicy=100\nend\n";
    const std::string older = "scoop-studio preferences 1\nStartPolicy=7\nend\n";
    struct PathCase {
        const char* what;
        std::function<void()> make;
        int startPolicyRead;   // what the store reads before the save (-1: nothing)
        const char* toldLine;  // a part of the one line told, or "" for no line at all
        std::function<void()> leftOnDisk;
    };
    auto link = [&](const fs::path& to) { fs::create_symlink(to, file_); };
    const fs::path elsewhere = "dotfiles";  // the user's own folder of kept files
    const std::vector<PathCase> cases = {
        {"a folder with the user's files in it",
         [&] {
             fs::create_directory(file_);
             writeAll(file_ / "notes.txt", "mine");
         },
         -1, "is a folder",
         [&] {
             EXPECT_TRUE(fs::is_directory(file_));
             EXPECT_EQ(readAll(file_ / "notes.txt"), "mine");
             EXPECT_EQ(std::distance(fs::directory_iterator(file_), fs::directory_iterator()), 1);
             EXPECT_EQ(entries(), std::vector<fs::path>{"preferences.txt"}) << "nothing renamed";
         }},
        {"a link to a file in another folder",
         [&] {
             fs::create_directory(dir_ / elsewhere);
             writeAll(dir_ / elsewhere / "prefs", older);
             fs::permissions(dir_ / elsewhere / "prefs", fs::perms(0600));
             link(dir_ / elsewhere / "prefs");
         },
         7, "",
         [&] {
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_))) << "the link was replaced";
             EXPECT_EQ(fs::read_symlink(file_), dir_ / elsewhere / "prefs");
             EXPECT_EQ(readAll(dir_ / elsewhere / "prefs"), saved);
             EXPECT_EQ(fs::status(dir_ / elsewhere / "prefs").permissions(), fs::perms(0600))
                 << "the target's mode was not kept";
             EXPECT_EQ(
                 std::distance(fs::directory_iterator(dir_ / elsewhere), fs::directory_iterator()),
                 1)
                 << "a temporary file was left beside the target";
         }},
        {"a relative link through a second link",
         [&] {
             fs::create_directory(dir_ / elsewhere);
             writeAll(dir_ / elsewhere / "prefs", older);
             fs::create_symlink("prefs", dir_ / elsewhere / "current");
             link(elsewhere / "current");
         },
         7, "",
         [&] {
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / elsewhere / "current")));
             EXPECT_EQ(readAll(dir_ / elsewhere / "prefs"), saved);
         }},
        {"a link to a file not made yet",
         [&] {
             fs::create_directory(dir_ / elsewhere);
             link(dir_ / elsewhere / "prefs");
         },
         -1, "",
         [&] {
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
             EXPECT_EQ(readAll(dir_ / elsewhere / "prefs"), saved);
             EXPECT_EQ(readAll(file_), saved);
         }},
        {"a read-only file",
         [&] {
             writeAll(file_, older);
             fs::permissions(file_, fs::perms(0444));
         },
         7, "is read-only",
         [&] {
             EXPECT_EQ(readAll(file_), older);
             EXPECT_EQ(fs::status(file_).permissions(), fs::perms(0444));
             EXPECT_EQ(entries(), std::vector<fs::path>{"preferences.txt"});
         }},
        {"a private file",
         [&] {
             writeAll(file_, older);
             fs::permissions(file_, fs::perms(0600));
         },
         7, "",
         [&] {
             EXPECT_EQ(readAll(file_), saved);
             EXPECT_EQ(fs::status(file_).permissions(), fs::perms(0600));
         }},
        {"a device, through a link", [&] { link("/dev/null"); }, -1, "not a regular file",
         [&] {
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
             EXPECT_EQ(fs::status(file_).type(), fs::file_type::character);
         }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0); }, -1, "not a regular file",
         [&] {
             EXPECT_EQ(fs::symlink_status(file_).type(), fs::file_type::fifo);
             EXPECT_EQ(entries(), std::vector<fs::path>{"preferences.txt"});
         }},
        {"a loop of links",
         [&] {
             link(dir_ / "other");
             fs::create_symlink(file_, dir_ / "other");
         },
         -1, "left alone",
         [&] {
             EXPECT_EQ(fs::read_symlink(file_), dir_ / "other");
             EXPECT_EQ(fs::read_symlink(dir_ / "other"), file_);
             EXPECT_EQ(entries(), (std::vector<fs::path>{"other", "preferences.txt"}));
         }},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        lines_.clear();
        {
            FilePreferences prefs(file_, log_);
            EXPECT_EQ(prefs.getInt("StartPolicy", -1), c.startPolicyRead);
            prefs.setInt("StartPolicy", 100);
            prefs.setInt("ConsentSet", 0);
            EXPECT_EQ(prefs.getInt("StartPolicy"), 100) << "kept in memory in any case";
        }
        if (*c.toldLine == '\0') {
            EXPECT_TRUE(lines_.empty()) << lines_.front();
        } else {
            ASSERT_EQ(lines_.size(), 1u);
            EXPECT_NE(lines_[0].find(c.toldLine), std::string::npos) << lines_[0];
            EXPECT_NE(lines_[0].find(file_.string()), std::string::npos) << lines_[0];
        }
        c.leftOnDisk();
        std::error_code ec;
        // Never through a link: one case links to /dev/null, whose mode is the system's.
        if (fs::is_regular_file(fs::symlink_status(file_)))
            fs::permissions(file_, fs::perms(0644), ec);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    }
}

// A damaged file behind a link is moved aside in the target's folder, and the link then leads
// to the new file.
TEST_F(PreferencesFile, ADamagedFileBehindALinkIsMovedAsideWhereItIs) {
    fs::create_directory(dir_ / "dotfiles");
    writeAll(dir_ / "dotfiles" / "prefs", "junk\n");
    fs::create_symlink(dir_ / "dotfiles" / "prefs", file_);
    FilePreferences prefs(file_, log_);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(readAll(dir_ / "dotfiles" / "prefs.bad"), "junk\n");
    prefs.setInt("a", 1);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
    EXPECT_EQ(FilePreferences(file_, log_).getInt("a"), 1);
    EXPECT_EQ(entries(), std::vector<fs::path>({"dotfiles", "preferences.txt"}));
}

TEST_F(PreferencesFile, DamagedFileThatCannotBeMovedIsNeverOverwritten) {
    writeAll(file_, "junk\n");
    // Every name it could be moved to is taken (earlier damaged files, kept).
    writeAll(file_.string() + ".bad", "older");
    for (int n = 1; n < 1000; ++n) writeAll(file_.string() + ".bad." + std::to_string(n), "older");
    FilePreferences prefs(file_, log_);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("left as it is"), std::string::npos) << lines_[0];
    prefs.setInt("a", 1);  // kept in memory only
    EXPECT_EQ(prefs.getInt("a"), 1);
    EXPECT_EQ(readAll(file_), "junk\n");
    EXPECT_EQ(readAll(file_.string() + ".bad.999"), "older");
}

TEST_F(PreferencesFile, FailedWriteIsLoggedOnceAndKeptInMemory) {
    const fs::path inMissingFolder = dir_ / "blocker" / "prefs.txt";
    writeAll(dir_ / "blocker", "a file where the folder should be");
    FilePreferences prefs(inMissingFolder, log_);
    for (int i = 1; i <= 5; ++i) prefs.setInt("a", i);  // a child plays on: said once only
    EXPECT_EQ(prefs.getInt("a"), 5);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("could not save"), std::string::npos) << lines_[0];
}

// A folder that does not exist yet is made at the first save; one that cannot be made is the
// reason told, not the temporary file's name that then "does not exist".
TEST_F(PreferencesFile, AFolderThatCannotBeMadeIsTheReasonTold) {
    struct FolderCase {
        const char* what;
        fs::path file;
        bool saved;
    };
    writeAll(dir_ / "blocker", "a file where a folder should be");
    for (const FolderCase& c :
         {FolderCase{"missing, made", dir_ / "new" / "deeper" / "p.txt", true},
          FolderCase{"blocked by a file", dir_ / "blocker" / "sub" / "p.txt", false}}) {
        SCOPED_TRACE(c.what);
        lines_.clear();
        FilePreferences prefs(c.file, log_);
        EXPECT_TRUE(lines_.empty()) << "a first launch is no problem";
        prefs.setInt("a", 1);
        EXPECT_EQ(fs::exists(c.file), c.saved);
        if (c.saved) {
            EXPECT_TRUE(lines_.empty());
            continue;
        }
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("its folder " + (dir_ / "blocker" / "sub").string() +
                                 " could not be made"),
                  std::string::npos)
            << lines_[0];
        EXPECT_EQ(lines_[0].find(".tmp"), std::string::npos) << lines_[0];
    }
}

TEST(PreferencesDefaultFile, FollowsTheConfigurationFolderRules) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", "/home/kid", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(rt::preferences::defaultFile(), fs::path("/cfg/scoop-studio/preferences.txt"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
    EXPECT_EQ(rt::preferences::defaultFile(),
              fs::path("/home/kid/.config/scoop-studio/preferences.txt"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(rt::preferences::defaultFile(),
              fs::path("/home/kid/.config/scoop-studio/preferences.txt"));
    ::unsetenv("HOME");
    EXPECT_TRUE(rt::preferences::defaultFile().empty());
    if (oldXdg) ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(PreferencesRuntime, InMemoryByDefaultAndReplaceable) {
    rt::Runtime runtime;
    runtime.prefs().setInt("k", 3);
    EXPECT_EQ(runtime.prefs().getInt("k"), 3);
    rt::MemoryPreferences other;
    runtime.setPrefs(&other);
    EXPECT_FALSE(runtime.prefs().hasKey("k"));
    runtime.setPrefs(nullptr);
    EXPECT_EQ(runtime.prefs().getInt("k"), 3);
}

}  // namespace
