// A start removes what runs that ended before their saves did left behind
// (see removeLeftoverTemporaries): only what is provably the running user's
// own leftover, and nothing at all while something shows a save cut off whose
// journal cannot settle it.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "other_users.h"
#include "platform/plain_file.h"
#include "support/headless_program.h"
#include "support/mazefile_text.h"

namespace tarnwick::test {
namespace {

namespace fs = std::filesystem;

class StartUpCleanUp : public HeadlessProgramTest {};

// The clean-up leaves alone whatever is not the running user's own leftover:
// another user's file of a temporary's name (where one can be had), a second
// name of a user's file, and a user's drawing whose name only looks like one.
TEST_F(StartUpCleanUp, LeavesWhatIsNotItsOwn) {
    writeFileBytes(".tarnwick-AB.bmp", "a drawing named .tarnwick-AB");
    writeFileBytes(".tarnwick-A.maze", "its settings");
    writeFileBytes(".tarnwick-Mine01", "left by a run of this user");
    writeFileBytes("drawing.bmp", "a user's drawing");
    fs::create_hard_link("drawing.bmp", ".tarnwick-Link01");  // a second name is not a run's
    const bool root = ::geteuid() == 0;
    if (root) {
        writeFileBytes(".tarnwick-Other1", "someone else's");
        ASSERT_EQ(::chown(".tarnwick-Other1", nobody, nogroup), 0);
    }
    removeLeftoverTemporaries(".");
    EXPECT_EQ(fileBytes(".tarnwick-AB.bmp"), "a drawing named .tarnwick-AB");
    EXPECT_EQ(fileBytes(".tarnwick-A.maze"), "its settings");
    EXPECT_FALSE(fs::exists(".tarnwick-Mine01"));
    EXPECT_TRUE(fs::exists(".tarnwick-Link01"));
    if (!root) GTEST_SKIP() << "only root can give a file to another user";
    EXPECT_EQ(fileBytes(".tarnwick-Other1"), "someone else's");
}

// A copy a save set aside that no journal names, or anything under a
// journal's name that is no journal the user's start can read, shows a save
// cut off that no start can settle: any temporary may hold its new file, and
// none goes. The sign itself stays too (a kept copy may be another user's
// file; only the save's journal settles it). Once it is gone, the leftover goes.
TEST_F(StartUpCleanUp, ASignOfASaveCutOffKeepsEveryTemporary) {
    const bool root = ::geteuid() == 0;
    const auto othersFile = [](const std::string& name) {
        writeFileBytes(name, "tarnwick replaces\n");
        ::chown(name.c_str(), nobody, nogroup);
    };
    struct Sign {
        const char* what;
        const char* name;
        std::function<void(const std::string&)> make;
        bool needsRoot;
    };
    const Sign signs[] = {
        {"a kept copy", ".tarnwick-kept-Mine02",
         [](const std::string& name) { writeFileBytes(name, "a user's earlier picture"); }, false},
        {"another user's kept copy", ".tarnwick-kept-Othr02", othersFile, true},
        {"an empty journal", ".tarnwick-journal-Mine03", [](const std::string& name) { writeFileBytes(name, ""); },
         false},
        {"a journal cut inside its heading", ".tarnwick-journal-Mine03",
         [](const std::string& name) { writeFileBytes(name, "tarnwick repl"); }, false},
        {"a journal of zeros", ".tarnwick-journal-Mine03",
         [](const std::string& name) { writeFileBytes(name, std::string(300, '\0')); }, false},
        {"a FIFO under a journal's name", ".tarnwick-journal-Mine03",
         [](const std::string& name) { ::mkfifo(name.c_str(), 0600); }, false},
        {"a directory under a journal's name", ".tarnwick-journal-Mine03",
         [](const std::string& name) { fs::create_directory(name); }, false},
        {"a link under a journal's name", ".tarnwick-journal-Mine03",
         [](const std::string& name) { fs::create_symlink("elsewhere", name); }, false},
        {"another user's journal", ".tarnwick-journal-Othr03", othersFile, true},
    };
    for (const Sign& sign : signs) {
        SCOPED_TRACE(sign.what);
        if (sign.needsRoot && !root) continue;
        writeFileBytes(".tarnwick-Mine01", "left by a run of this user");
        sign.make(sign.name);
        removeLeftoverTemporaries(".");
        EXPECT_EQ(fileBytes(".tarnwick-Mine01"), "left by a run of this user");
        EXPECT_NE(fs::symlink_status(sign.name).type(), fs::file_type::not_found) << "the sign went";
        fs::remove(sign.name);
        removeLeftoverTemporaries(".");
        EXPECT_FALSE(fs::exists(".tarnwick-Mine01"));
    }
}

// The owner check holds for an ordinary user too, in a directory where the
// user could remove another user's file: only the user's own leftover goes.
TEST_F(StartUpCleanUp, AnOrdinaryUserLeavesAnotherUsersLeftover) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs two users: only root can play them";
    ASSERT_EQ(::chmod(".", 0777), 0);
    ASSERT_EQ(asUser(nobody,
                     [] {
                         writeFileBytes(".tarnwick-Other1", "nobody's");
                         return std::string();
                     }),
              std::optional<std::string>(""));
    EXPECT_EQ(asUser(otherUser,
                     [] {
                         writeFileBytes(".tarnwick-Mine01", "left by this user's run");
                         removeLeftoverTemporaries(".");
                         return std::string(fs::exists(".tarnwick-Mine01") ? "its own leftover stayed" : "");
                     }),
              std::optional<std::string>(""));
    EXPECT_EQ(fileBytes(".tarnwick-Other1"), "nobody's");
}

}  // namespace
}  // namespace tarnwick::test
