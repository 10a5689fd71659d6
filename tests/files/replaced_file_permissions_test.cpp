// Every save replaces its file by a new one renamed over the name. A rename asks
// only the directory, so these tests check that the file's own protection still
// holds: a file the user may not write is refused as a file that cannot be
// created is, and a replaced file keeps its permission bits (and its owner and
// group where the process may set them). And the temporaries: short names of
// their own, which a killed run's leftovers never block. What a save stopped
// in the middle leaves, and the next start, are in stopped_saves_test.cpp.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "other_users.h"
#include "support/headless_program.h"
#include "platform/plain_file.h"
#include "support/mazefile_text.h"

namespace tarnwick::test {
namespace {

namespace fs = std::filesystem;


const char* const patternFileFailure =
    "Error: can't use the file \"up.pt\" in the current directory. The program goes on with its own copies.";
const char* const snapshotFailure =
    "Error: can't use the file \"drawing1.bmp\" in the current directory. The program goes on with its own copies.";

// One of the program's writers, asked to write `file` over what is there.
struct Writer {
    const char* what;
    const char* file;
    std::function<bool(Form57&)> write;  // false when the writer says it failed
    const char* refusal;                 // what the user is told when the file is refused; none when empty
};

// Through the panel, as the user saves one.
bool savePatternSet(Form57& f, const std::string& name = "mine") {
    f.mazekind = 0;
    f.commandtaken = 0;
    f.savepatterns_Click();
    f.ui.setControlText("Text5", name);
    f.Text5_KeyDown(13);
    return true;
}

bool recordMove(Form57& f) {
    // The pattern editor's recording, as editpat opens it.
    const bool opened = f.files.open(1, "up.pt", FileMode::Append);
    f.files.writeLine(1, {3});
    return f.files.close(1) && opened;
}

const Writer writers[] = {
    {"pattern set", "mine.pat", [](Form57& f) { return savePatternSet(f); }, "Error: bad file name."},
    {"drawing's mazefile", "castle.maze", [](Form57& f) { return f.savedrawingfiles("castle"), true; },
     "Error: bad file name."},
    {"drawing's picture", "castle.bmp", [](Form57& f) { return f.savedrawingfiles("castle"), true; },
     "Error: bad file name."},
    {"pattern file", "up.pt", [](Form57& f) { return f.resetpatternfile(0, 3), true; }, patternFileFailure},
    {"snapshot", "drawing1.bmp", [](Form57& f) { return f.savesnapshot("drawing1.bmp"), true; }, snapshotFailure},
    {"editor's recording", "up.pt", recordMove, ""},
};

class ReplacedFiles : public HeadlessProgramTest {
protected:
    void SetUp() override { program.form.canvas.fillBox(0, 0, 49, 49, 0x0000FF); }
    const std::vector<std::string>& messages() { return program.platform.messages(); }
};

// A private file stays private, as any user; root also gives it back its owner
// and group.
TEST_F(ReplacedFiles, AReplacedFileKeepsItsPermissions) {
    const bool root = ::geteuid() == 0;
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        writeFileBytes(w.file, "earlier");
        ASSERT_EQ(::chmod(w.file, 0600), 0);
        if (root) {
            ASSERT_EQ(::chown(w.file, nobody, nogroup), 0);
        }
        const std::size_t told = messages().size();
        EXPECT_TRUE(w.write(program.form));
        EXPECT_EQ(messages().size(), told);
        EXPECT_NE(fileBytes(w.file), "earlier");
        EXPECT_EQ(permissionsOf(w.file), 0600u);
        if (root) {
            EXPECT_EQ(statusOf(w.file).st_uid, nobody);
            EXPECT_EQ(statusOf(w.file).st_gid, nogroup);
        }
        fs::remove(w.file);
    }
    EXPECT_EQ(savingTemporariesIn("."), 0);
}

// An access list as the kernel keeps it: version 2, then (tag, permissions,
// id) entries in order of tag and id.
std::string accessList(std::initializer_list<std::array<std::uint32_t, 3>> entries) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    for (const auto& [tag, permissions, id] : entries) put(tag, 2), put(permissions, 2), put(id, 4);
    return bytes;
}

// The entries' tags, and the id of those that name no one.
constexpr std::uint32_t userObj = 0x01, user = 0x02, groupObj = 0x04, mask = 0x10, other = 0x20, none = ~0u;

std::string accessListOf(const std::string& file) {
    std::string list(512, '\0');
    const ssize_t size = ::getxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size());
    list.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return list;
}

// An access list that shuts one user out of a file everyone else may read
// holds for the file that replaces it.
TEST_F(ReplacedFiles, AReplacedFileKeepsItsAccessList) {
    const std::string list = accessList(
        {{userObj, 6, none}, {user, 0, nobody}, {groupObj, 4, none}, {mask, 4, none}, {other, 4, none}});
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        writeFileBytes(w.file, "earlier");
        ASSERT_EQ(::chmod(w.file, 0644), 0);
        if (::setxattr(w.file, "system.posix_acl_access", list.data(), list.size(), 0) != 0)
            GTEST_SKIP() << "no access lists on this file system";
        EXPECT_TRUE(w.write(program.form));
        EXPECT_NE(fileBytes(w.file), "earlier");
        EXPECT_EQ(accessListOf(w.file), list);
        EXPECT_EQ(permissionsOf(w.file), 0644u);
        fs::remove(w.file);
    }
}

// A replaced file that had no access list gets none, whatever default list
// the directory gives new files: a user the old file's bits shut out stays out.
TEST_F(ReplacedFiles, AReplacedFileWithoutAnAccessListTakesNoneFromTheDirectory) {
    const std::string defaults = accessList(
        {{userObj, 7, none}, {user, 4, nobody}, {groupObj, 5, none}, {mask, 5, none}, {other, 0, none}});
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        for (const char* file : {"castle.bmp", "castle.maze"}) fs::remove(file);  // new names the save gave
        writeFileBytes(w.file, "earlier");
        ASSERT_EQ(::chmod(w.file, 0640), 0);
        if (::setxattr(".", "system.posix_acl_default", defaults.data(), defaults.size(), 0) != 0)
            GTEST_SKIP() << "no access lists on this file system";
        EXPECT_TRUE(w.write(program.form));
        ::removexattr(".", "system.posix_acl_default");
        EXPECT_NE(fileBytes(w.file), "earlier");
        EXPECT_EQ(accessListOf(w.file), "");
        EXPECT_EQ(permissionsOf(w.file), 0640u);
        fs::remove(w.file);
    }
}

// Runs `check` as root of a user namespace of its own, where only root's ids
// are mapped, as in a rootless container: another user's file has an owner
// the process cannot give. Nothing where such a namespace cannot be made.
std::optional<std::string> inNamespaceMappingOnlyRoot(const std::function<std::string()>& check) {
    return inChild(
        [] {
            const auto put = [](const char* file, const std::string& text) {
                const int fd = ::open(file, O_WRONLY);
                const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
                if (fd >= 0) ::close(fd);
                return written;
            };
            const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
            return ::unshare(CLONE_NEWUSER) == 0 && put("/proc/self/setgroups", "deny") &&
                   put("/proc/self/uid_map", "0 " + uid + " 1") && put("/proc/self/gid_map", "0 " + gid + " 1");
        },
        check);
}

using Runner = std::function<std::optional<std::string>(const std::function<std::string()>&)>;

// For each writer: `prepare` makes its file as the tests' user, the writer saves
// it in a fresh program in a child that `run` made someone else, and `check`
// looks at what it left. What failed, empty when everything held; nothing when
// `run` cannot be had here.
std::optional<std::string> eachWriterSavesIn(const Runner& run, const std::function<void(const Writer&)>& prepare,
                                             const std::function<std::string(const Writer&)>& check) {
    std::string failed;
    for (const Writer& w : writers) {
        const std::string what = std::string(w.what) + ": ";
        fs::remove(w.file);  // an earlier writer's, of the user who saved it
        prepare(w);
        const std::optional<std::string> saved = run([&] {
            HeadlessProgram fresh;
            fresh.form.canvas.fillBox(0, 0, 49, 49, 0x0000FF);
            std::string problems = w.write(fresh.form) ? "" : "said failed\n";
            for (const std::string& told : fresh.platform.messages()) problems += told + "\n";
            return problems;
        });
        if (!saved) return std::nullopt;
        if (!saved->empty()) failed += what + *saved;
        if (fileBytes(w.file) == "earlier") failed += what + "not replaced\n";
        const std::string wrong = check(w);
        if (!wrong.empty()) failed += what + wrong + "\n";
        fs::remove(w.file);
    }
    return failed;
}

// The owner, group and bits of `file` as "uid:gid 0mode".
std::string ownershipOf(const std::string& file) {
    const struct stat info = statusOf(file);
    char bits[8];
    std::snprintf(bits, sizeof bits, "%04o", unsigned(info.st_mode & 07777));
    return std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) + " " + bits;
}

const Runner ordinaryUser = [](const std::function<std::string()>& check) { return asOrdinaryUser(check); };

// Saved by a user outside the file's group, the file comes back in the user's
// own group, which may then read no more than everyone could.
TEST_F(ReplacedFiles, AGroupThatCannotBeKeptGetsNoMoreThanEveryoneHad) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const std::pair<mode_t, const char*> cases[] = {{0640, "0600"}, {0664, "0644"}};
    for (const auto& [before, after] : cases) {
        const std::optional<std::string> failed = eachWriterSavesIn(
            ordinaryUser,
            [before = before](const Writer& w) {
                writeFileBytes(w.file, "earlier");
                ::chown(w.file, nobody, 0);
                ::chmod(w.file, before);
            },
            [after = after](const Writer& w) {
                const std::string expected = std::to_string(nobody) + ":" + std::to_string(nogroup) + " " + after;
                return ownershipOf(w.file) == expected ? "" : ownershipOf(w.file);
            });
        if (!failed) GTEST_SKIP() << "no user other than root can be had here";
        EXPECT_EQ(*failed, "") << "from " << before;
    }
}

// Saved by a user who cannot keep its owner, a set-id file becomes the user's
// without its set-id bits.
TEST_F(ReplacedFiles, AnOwnerThatCannotBeKeptTakesNoSetIdBits) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const std::optional<std::string> failed = eachWriterSavesIn(
        ordinaryUser,
        [](const Writer& w) {
            writeFileBytes(w.file, "earlier");
            ::chmod(w.file, 06666);
        },
        [](const Writer& w) {
            const std::string expected = std::to_string(nobody) + ":" + std::to_string(nogroup) + " 0666";
            return ownershipOf(w.file) == expected ? "" : ownershipOf(w.file);
        });
    if (!failed) GTEST_SKIP() << "no user other than root can be had here";
    EXPECT_EQ(*failed, "");
}

// In a user namespace that does not map the file's owner, giving it back fails
// as no other failure does (EINVAL); the file is saved all the same, the
// saver's, with its bits.
TEST_F(ReplacedFiles, AnOwnerTheNamespaceDoesNotMapStillSaves) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    ASSERT_EQ(::chmod(".", 0777), 0);
    const std::optional<std::string> failed = eachWriterSavesIn(
        inNamespaceMappingOnlyRoot,
        [](const Writer& w) {
            writeFileBytes(w.file, "earlier");
            ::chown(w.file, nobody, nogroup);
            ::chmod(w.file, 0666);
        },
        [](const Writer& w) { return ownershipOf(w.file) == "0:0 0666" ? "" : ownershipOf(w.file); });
    if (!failed) GTEST_SKIP() << "no user namespace can be made here";
    EXPECT_EQ(*failed, "");
}

// A link is replaced, never written through; the new file is as private as the
// one the link led to, which stays as it was.
TEST_F(ReplacedFiles, ALinkToAPrivateFileIsReplacedByAPrivateFile) {
    for (const Writer& w : writers) {
        if (std::string(w.what) == "editor's recording") continue;  // an addition refuses a link
        SCOPED_TRACE(w.what);
        writeFileBytes("private", "earlier");
        ASSERT_EQ(::chmod("private", 0600), 0);
        fs::remove(w.file);
        fs::create_symlink("private", w.file);
        const std::size_t told = messages().size();
        w.write(program.form);
        EXPECT_EQ(messages().size(), told);
        EXPECT_TRUE(S_ISREG(statusOf(w.file).st_mode));
        EXPECT_EQ(permissionsOf(w.file), 0600u);
        EXPECT_EQ(fileBytes("private"), "earlier");
        fs::remove(w.file);
    }
}

// In a shared directory that is not sticky, a link of another user's under
// the drawing's names is replaced like any link: the save holds what it
// replaces, which makes it the save's own to set aside whoever owns it.
TEST_F(ReplacedFiles, AnotherUsersLinkInASharedDirectoryIsReplaced) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play two users";
    ASSERT_EQ(::chmod(".", 0777), 0);
    writeFileBytes("private", "earlier");
    ASSERT_EQ(asUser(otherUser,
                     [] {
                         fs::create_symlink("private", "castle.bmp");
                         fs::create_symlink("private", "castle.maze");
                         return std::string();
                     }),
              std::optional<std::string>(""));
    EXPECT_EQ(asUser(nobody,
                     [&] {
                         program.form.savedrawingfiles("castle");
                         std::string failed;
                         for (const std::string& told : program.platform.messages()) failed += told + "\n";
                         for (const char* file : {"castle.bmp", "castle.maze"})
                             if (!S_ISREG(statusOf(file).st_mode) || statusOf(file).st_uid != nobody)
                                 failed += std::string(file) + " not replaced\n";
                         return failed;
                     }),
              std::optional<std::string>(""));
    EXPECT_EQ(fileBytes("private"), "earlier");
    EXPECT_EQ(savingTemporariesIn("."), 0);
}

// In a shared sticky directory another user's drawing that everyone may write
// still cannot be replaced: the save is refused and leaves nothing behind.
TEST_F(ReplacedFiles, AnotherUsersDrawingInAStickyDirectoryIsRefusedLeavingNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    for (const char* file : {"castle.maze", "castle.bmp"}) {
        writeFileBytes(file, "earlier");
        ASSERT_EQ(::chmod(file, 0666), 0);
    }
    const std::optional<std::string> failed = asOrdinaryUser(
        [&] {
            program.form.savedrawingfiles("castle");
            std::string failed;
            for (const std::string& told : program.platform.messages())
                if (told != "Error: bad file name.") failed += told + "\n";
            if (program.platform.messages().size() != 1) failed += "not told once\n";
            return failed;
        },
        01777);
    if (!failed) GTEST_SKIP() << "no user other than root can be had here";
    EXPECT_EQ(*failed, "");
    EXPECT_EQ(fileBytes("castle.maze"), "earlier");
    EXPECT_EQ(fileBytes("castle.bmp"), "earlier");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(".")) ++entries;
    EXPECT_EQ(entries, 2) << "a temporary or a second name was left";
}

// A run killed while it writes leaves its temporary readable by its owner
// alone, however open the file it was to replace and the umask; the next run
// removes it at its start.
TEST_F(ReplacedFiles, AKilledRunsTemporaryIsOwnerOnlyAndGoesAtTheNextStart) {
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        writeFileBytes(w.file, "earlier");
        ASSERT_EQ(::chmod(w.file, 0666), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);  // the limit's signal kills it in the middle of a write
            ::umask(0);
            const rlimit small{8, 8};
            if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(3);
            w.write(program.form);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
        EXPECT_EQ(fileBytes(w.file), "earlier");
        int left = 0;
        for (const auto& entry : fs::directory_iterator(".")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".tarnwick-", 0) != 0) continue;
            ++left;
            EXPECT_EQ(permissionsOf(name), 0600u) << name;
        }
        EXPECT_GT(left, 0);
        HeadlessProgram next;
        next.form.startup();
        EXPECT_EQ(savingTemporariesIn("."), 0);
        EXPECT_EQ(fileBytes(w.file), "earlier");
        fs::remove(w.file);
    }
}

// A write-protected file is refused with the writer's own message and stays as
// it was, with no temporary left beside it.
TEST_F(ReplacedFiles, AWriteProtectedFileIsRefused) {
    const std::optional<std::string> failed = asOrdinaryUser([&] {
        std::string failed;
        for (const Writer& w : writers) {
            const std::string what = std::string(w.what) + ": ";
            HeadlessProgram fresh;  // whose first failing file is still to be told
            fresh.form.canvas.fillBox(0, 0, 49, 49, 0x0000FF);
            writeFileBytes(w.file, "earlier");
            ::chmod(w.file, 0444);
            if (w.write(fresh.form) && !*w.refusal) failed += what + "said written\n";
            if (fileBytes(w.file) != "earlier") failed += what + "replaced\n";
            if (permissionsOf(w.file) != 0444) failed += what + "bits changed\n";
            const std::vector<std::string> told = fresh.platform.messages();
            if (*w.refusal && told != std::vector<std::string>{w.refusal}) failed += what + "not told once\n";
            if (savingTemporariesIn(".") != 0) failed += what + "temporary left\n";
            fs::remove(w.file);
        }
        return failed;
    });
    if (!failed) GTEST_SKIP() << "no user other than root can be had here";
    EXPECT_EQ(*failed, "");
}

// Another user's file that everyone may write is replaced: its bits stay, and
// the owner becomes the one who saved it, which is no error.
TEST_F(ReplacedFiles, AnotherUsersOpenFileIsReplacedWithItsBits) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    writeFileBytes("mine.pat", "earlier");
    ASSERT_EQ(::chmod("mine.pat", 0666), 0);
    const std::optional<std::string> failed = asOrdinaryUser([&] {
        savePatternSet(program.form);
        return program.platform.messages().empty() ? std::string() : program.platform.lastMessage();
    });
    if (!failed) GTEST_SKIP() << "no user other than root can be had here";
    EXPECT_EQ(*failed, "");
    EXPECT_NE(fileBytes("mine.pat"), "earlier");
    EXPECT_EQ(permissionsOf("mine.pat"), 0666u);
    EXPECT_EQ(statusOf("mine.pat").st_uid, nobody);
}

// What a killed run left beside the names, under the names of today's
// temporaries or of earlier ones, never stops a save.
TEST_F(ReplacedFiles, LeftoversOfEarlierTemporariesDoNotStopASave) {
    for (const std::string name : {"castle.maze", "castle.bmp", "mine.pat"}) {
        writeFileBytes(name + ".saving", "left");
        for (int n = 1; n < 100; ++n) writeFileBytes(name + ".saving" + std::to_string(n), "left");
    }
    for (int n = 0; n < 50; ++n) writeFileBytes(".tarnwick-left" + std::to_string(n), "left");
    const int before = savingTemporariesIn(".");
    program.form.savedrawingfiles("castle");
    savePatternSet(program.form);
    EXPECT_TRUE(messages().empty()) << messages().back();
    EXPECT_GT(fs::file_size("castle.bmp"), 1000u);
    EXPECT_NE(fileBytes("castle.maze"), "");
    EXPECT_NE(fileBytes("mine.pat"), "");
    EXPECT_EQ(savingTemporariesIn("."), before);
}

// A name as long as a file's name may be, less the extension, saves: the
// temporary's name is short whatever the name.
TEST_F(ReplacedFiles, ANameOfTwoHundredAndFiftyCharactersSaves) {
    const std::string name(250, 'n');
    program.form.savedrawingfiles(name);
    savePatternSet(program.form, name);
    EXPECT_TRUE(messages().empty()) << messages().back();
    EXPECT_TRUE(fs::is_regular_file(name + ".maze"));
    EXPECT_TRUE(fs::is_regular_file(name + ".bmp"));
    EXPECT_TRUE(fs::is_regular_file(name + ".pat"));
    EXPECT_EQ(savingTemporariesIn("."), 0);
}

}  // namespace
}  // namespace tarnwick::test
