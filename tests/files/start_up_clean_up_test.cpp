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
// none goes. The sign itself stays too (only the save's journal settles a
// kept copy). Once it is gone, the leftover goes.
TEST_F(StartUpCleanUp, ASignOfASaveCutOffKeepsEveryTemporary) {
    struct Sign {
        const char* what;
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const Sign signs[] = {
        {"a kept copy", ".tarnwick-kept-Mine02",
         [](const std::string& name) { writeFileBytes(name, "a user's earlier picture"); }},
        {"an empty journal", ".tarnwick-journal-Mine03", [](const std::string& name) { writeFileBytes(name, ""); }},
        {"a journal cut inside its heading", ".tarnwick-journal-Mine03",
         [](const std::string& name) { writeFileBytes(name, "tarnwick repl"); }},
        {"a journal of zeros", ".tarnwick-journal-Mine03",
         [](const std::string& name) { writeFileBytes(name, std::string(300, '\0')); }},
        {"a FIFO under a journal's name", ".tarnwick-journal-Mine03",
         [](const std::string& name) { ::mkfifo(name.c_str(), 0600); }},
        {"a directory under a journal's name", ".tarnwick-journal-Mine03",
         [](const std::string& name) { fs::create_directory(name); }},
        {"a link under a journal's name", ".tarnwick-journal-Mine03",
         [](const std::string& name) { fs::create_symlink("elsewhere", name); }},
    };
    for (const Sign& sign : signs) {
        SCOPED_TRACE(sign.what);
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

// Whose object stands under a journal's or a kept copy's name decides whether
// it shows a save of the user's: another user's (in a sticky directory, where
// the user cannot remove it) shows none, and the user's own leftover goes
// beside it; root's, which a restore from a backup leaves, may be the user's
// save's, and every temporary stays. Neither is touched.
TEST_F(StartUpCleanUp, OnlyTheUsersOwnOrRootsSignKeepsTemporaries) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs two users and root: only root can play them";
    ASSERT_EQ(::chmod(".", 01777), 0);
    struct Sign {
        const char* what;
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const Sign signs[] = {
        {"a journal", ".tarnwick-journal-Sign01",
         [](const std::string& name) { writeFileBytes(name, "tarnwick replaces\n.tarnwick-Mine01\n"); }},
        {"a journal of zeros", ".tarnwick-journal-Sign01",
         [](const std::string& name) { writeFileBytes(name, std::string(300, '\0')); }},
        {"a FIFO under a journal's name", ".tarnwick-journal-Sign01",
         [](const std::string& name) { ::mkfifo(name.c_str(), 0644); }},
        {"a directory under a journal's name", ".tarnwick-journal-Sign01",
         [](const std::string& name) { fs::create_directory(name); }},
        {"a link under a journal's name", ".tarnwick-journal-Sign01",
         [](const std::string& name) { fs::create_symlink("elsewhere", name); }},
        {"a kept copy", ".tarnwick-kept-Sign02",
         [](const std::string& name) { writeFileBytes(name, "an earlier picture"); }},
        {"a directory under a kept copy's name", ".tarnwick-kept-Sign02",
         [](const std::string& name) { fs::create_directory(name); }},
    };
    const struct {
        const char* whose;
        bool root;
    } makers[] = {{"another user's", false}, {"root's", true}};
    for (const Sign& sign : signs)
        for (const auto& maker : makers) {
            SCOPED_TRACE(std::string(maker.whose) + " " + sign.what);
            ASSERT_EQ(asUser(nobody,
                             [] {
                                 writeFileBytes(".tarnwick-Mine01", "left by a run of this user");
                                 return std::string();
                             }),
                      std::optional<std::string>(""));
            if (maker.root) {
                sign.make(sign.name);
            } else {
                ASSERT_EQ(asUser(otherUser,
                                 [&] {
                                     sign.make(sign.name);
                                     return std::string();
                                 }),
                          std::optional<std::string>(""));
            }
            EXPECT_EQ(asUser(nobody,
                             [] {
                                 removeLeftoverTemporaries(".");
                                 return std::string(fs::exists(".tarnwick-Mine01") ? "stayed" : "went");
                             }),
                      std::optional<std::string>(maker.root ? "stayed" : "went"))
                << "the user's leftover";
            EXPECT_NE(fs::symlink_status(sign.name).type(), fs::file_type::not_found) << "the sign went";
            fs::remove_all(sign.name);
            fs::remove(".tarnwick-Mine01");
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
