// A save replaces the drawing's pair by the journal beside it (see
// replaceTogether): these tests stop it between any two of its steps and check
// that the next start leaves a whole pair, whatever a killed save, another run
// or another user left under the names or made of the journal.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "other_users.h"
#include "save_steps.h"
#include "support/headless_program.h"
#include "platform/plain_file.h"
#include "platform/save_journal.h"
#include "support/mazefile_text.h"

namespace tarnwick::test {
namespace {

namespace fs = std::filesystem;

// The drawing's pair as bytes; empty strings for files that are not there.
struct Pair {
    std::string picture, record;
    bool operator==(const Pair&) const = default;
};

Pair pairOf(const std::string& name) {
    const auto bytes = [](const std::string& file) { return fs::exists(file) ? fileBytes(file) : std::string(); };
    return {bytes(name + ".bmp"), bytes(name + ".maze")};
}

void putPair(const std::string& name, const Pair& pair) {
    fs::remove(name + ".bmp");
    fs::remove(name + ".maze");
    if (!pair.picture.empty()) writeFileBytes(name + ".bmp", pair.picture);
    if (!pair.record.empty()) writeFileBytes(name + ".maze", pair.record);
}

constexpr int savedWhole = 10, stoppedThere = 11;

// Runs `save` in a child killed before its `step`th name-changing step; true
// when the save ended before that step.
bool killedBeforeStep(int step, const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        stopBeforeStep(step, [] { ::_exit(stoppedThere); });
        save();
        ::_exit(stepReached() ? stoppedThere : savedWhole);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == savedWhole;
}

class StoppedSaves : public HeadlessProgramTest {
protected:
    // The earlier pair, blue with its own passage colour, and the new one, green.
    void SetUp() override {
        program.form.canvas.fillBox(0, 0, 49, 49, 0x0000FF);
        program.form.passagecolors.set(1, 0x123456);
        program.form.savedrawingfiles("castle");
        earlier = pairOf("castle");
        program.form.canvas.fillBox(0, 0, 49, 49, 0x00FF00);
        program.form.passagecolors.set(1, 0x654321);
        program.form.savedrawingfiles("castle");
        later = pairOf("castle");
        ASSERT_NE(earlier.picture, later.picture);
        ASSERT_NE(earlier.record, later.record);
        ASSERT_TRUE(messages().empty());
    }
    void TearDown() override { failLinks(false); }

    // Each way a user's files may be: with hard links or without, over an
    // earlier pair or none.
    template <typename Check>
    void forEachStart(const Check& check) {
        for (const bool links : {true, false})
            for (const bool hadPair : {true, false}) {
                SCOPED_TRACE(std::string(links ? "links" : "no links") + (hadPair ? ", earlier pair" : ", no pair"));
                failLinks(!links);
                check(hadPair ? earlier : Pair{});
                failLinks(false);
            }
    }
    void save() { program.form.savedrawingfiles("castle"); }
    const std::vector<std::string>& messages() { return program.platform.messages(); }

    Pair earlier, later;
};

// A kill before any step of a save, then the next start: a whole pair is
// under the name, the earlier one or the new one, and nothing of the save is
// left. So too when that start is killed as it settles, and the one after it
// settles.
TEST_F(StoppedSaves, AKilledSaveLeavesAWholePairAfterTheNextStart) {
    forEachStart([&](const Pair& before) {
        int step = 1;
        for (bool whole = false; !whole && step < 100; ++step) {
            bool settled = false;
            for (int settling = 1; !settled && settling < 100; ++settling) {
                SCOPED_TRACE("save killed before step " + std::to_string(step) + ", its next start before step " +
                             std::to_string(settling));
                putPair("castle", before);
                whole = killedBeforeStep(step, [&] { save(); });
                settled = killedBeforeStep(settling, [] { removeLeftoverTemporaries("."); });
                removeLeftoverTemporaries(".");
                const Pair after = pairOf("castle");
                EXPECT_TRUE(after == before || after == later);
                if (whole) {
                    EXPECT_EQ(after, later);
                }
                EXPECT_EQ(savingTemporariesIn("."), 0);
            }
        }
        EXPECT_GT(step, 3) << "a save of a few steps only";
    });
}

// A kill before any step of a save, then a later save of the same name (by
// another run, or another user, before any start settled the first): the next
// start leaves the later pair whole, and nothing of the killed save stays, the
// copy it set aside of the earlier picture included.
TEST_F(StoppedSaves, AKilledSaveThatALaterSaveOvertookLeavesTheLaterPair) {
    const auto saveAgain = [&](long colour, long passage) {
        program.form.canvas.fillBox(0, 0, 49, 49, colour);
        program.form.passagecolors.set(1, passage);
        save();
    };
    saveAgain(0x0000FF, 0x111111);
    const Pair latest = pairOf("castle");
    ASSERT_NE(latest, later);
    forEachStart([&](const Pair& before) {
        bool whole = false;
        for (int step = 1; !whole && step < 100; ++step) {
            SCOPED_TRACE("save killed before step " + std::to_string(step));
            putPair("castle", before);
            whole = killedBeforeStep(step, [&] { saveAgain(0x00FF00, 0x654321); });
            saveAgain(0x0000FF, 0x111111);
            removeLeftoverTemporaries(".");
            EXPECT_EQ(pairOf("castle"), latest);
            for (const auto& entry : fs::directory_iterator(".")) {
                const std::string name = entry.path().filename().string();
                EXPECT_NE(name.rfind(".tarnwick-", 0), 0u) << name << " left";
            }
        }
    });
}

// Another run that starts before any step of a save (a clean-up in a process
// of its own) removes nothing of it: the save ends whole, told nothing.
TEST_F(StoppedSaves, AStartBesideARunningSaveRemovesNothingOfIt) {
    forEachStart([&](const Pair& before) {
        bool whole = false;
        for (int step = 1; !whole && step < 100; ++step) {
            SCOPED_TRACE("a start before step " + std::to_string(step));
            putPair("castle", before);
            stopBeforeStep(step, [] {
                const pid_t start = ::fork();
                if (start == 0) {
                    removeLeftoverTemporaries(".");
                    ::_exit(0);
                }
                ::waitpid(start, nullptr, 0);
            });
            save();
            whole = !stepReached();
            EXPECT_TRUE(messages().empty()) << messages().back();
            EXPECT_EQ(pairOf("castle"), later);
            EXPECT_EQ(savingTemporariesIn("."), 0);
        }
    });
}
// A file that takes the name the earlier picture is to be set aside under,
// after the save chose it and before it is used, fails the save and stays as
// it was; the earlier pair stays too.
TEST_F(StoppedSaves, AFileThatTakesTheSetAsideNameFirstIsLeftAlone) {
    forEachStart([&](const Pair& before) {
        if (before.picture.empty()) return;  // nothing to set aside
        putPair("castle", before);
        stopBeforeStep(1, [] {
            for (const auto& entry : fs::directory_iterator(".")) {
                const std::string text = fileBytes(entry.path().string());
                if (text.rfind("tarnwick replaces\n", 0) != 0) continue;
                std::istringstream lines(text);
                std::string line;
                for (int n = 0; n < 4; ++n) std::getline(lines, line);
                writeFileBytes(line, "someone else's");
            }
        });
        save();
        EXPECT_TRUE(stepReached());
        EXPECT_EQ(messages().back(), "Error: bad file name.");
        EXPECT_EQ(pairOf("castle"), before);
        EXPECT_EQ(savingTemporariesIn("."), 1);
        for (const auto& entry : fs::directory_iterator("."))
            if (entry.path().filename().string().rfind(".tarnwick-", 0) == 0) {
                EXPECT_EQ(fileBytes(entry.path().string()), "someone else's");
                fs::remove(entry.path());
            }
    });
}


// ---- what a left journal names, and the journal itself, as input ----

constexpr std::string_view journalHeading = "tarnwick replaces\n";

// The journal a stopped save left here, under a journal's name or an earlier
// version's temporary name; empty when there is none.
std::string leftJournal() {
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        const std::optional<std::string> start = readRegularFileStart(name, journalHeading.size());
        if ((isJournalName(name) || isTemporaryName(name)) && start && *start == journalHeading) return name;
    }
    return {};
}

// The journal's lines: the heading, four for the picture (its temporary,
// target, kept name and contents), four for the record, then "end".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string textOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Writes `text` over the journal through its own file: owner, bits and names stay.
void rewrite(const std::string& journal, const std::string& text) {
    const int fd = ::open(journal.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size()));
    ::close(fd);
}

// The one whose save is stopped and whose next start settles it, and the
// other user of the shared directory: nobody and otherUser where the tests run
// as root, else the tests' own user for both where the case allows.
bool twoUsers() { return ::geteuid() == 0; }

std::string run(bool owner, const std::function<std::string()>& what) {
    const std::optional<std::string> failed =
        twoUsers() ? asUser(owner ? nobody : otherUser, what) : inChild([] { return true; }, what);
    return failed ? *failed : "the user cannot be had";
}

class LeftJournals : public StoppedSaves {
protected:
    // A directory of its own for each case, shared by the two users, with the
    // pattern files a save copies into the record.
    void enter(const std::string& name) {
        fs::current_path(workDir.path());
        fs::create_directory(name);
        ASSERT_EQ(::chmod(name.c_str(), 01777), 0);
        for (const auto& entry : fs::directory_iterator("."))
            if (entry.path().extension() == ".pt") fs::copy_file(entry.path(), fs::path(name) / entry.path().filename());
        fs::current_path(name);
    }

    // The owner's earlier pair, then a save of the later one stopped before the
    // rename `which` picks, or just after it: with hard links or without, the
    // record refused where the save is to turn back.
    void stopSave(bool links, bool turnBack, const std::function<bool(const std::string&, const std::string&)>& which,
                  bool after = false, const std::function<void()>& prepare = [] {}) {
        const std::string failed = run(true, [&] {
            putPair("castle", earlier);
            prepare();
            failLinks(!links);
            if (turnBack) failRenamesTo("castle.maze");
            const pid_t save = ::fork();
            if (save == 0) {
                stopAtRename(which, after, [] { ::_exit(stoppedThere); });
                program.form.savedrawingfiles("castle");
                ::_exit(savedWhole);
            }
            int status = 0;
            ::waitpid(save, &status, 0);
            return WIFEXITED(status) && WEXITSTATUS(status) == stoppedThere ? "" : "the save was not stopped";
        });
        ASSERT_EQ(failed, "");
        ASSERT_NE(leftJournal(), "");
    }

    // The owner's next start; a start that blocks fails here, as does one
    // that reads any of a file far larger than the pair (see planted).
    void start() {
        EXPECT_EQ(run(true, [] {
                      countReadsOfFilesOver(std::uint64_t(1) << 30);
                      removeLeftoverTemporaries(".");
                      const std::uint64_t read = bytesCounted();
                      return read == 0 ? std::string()
                                       : "the start read " + std::to_string(read) + " bytes of a large file";
                  }),
                  "");
    }
};

bool newPictureOntoName(const std::string& from, const std::string& to) {
    return to == "castle.bmp" && isTemporaryName(from);
}
bool keptPictureBack(const std::string& from, const std::string& to) { return to == "castle.bmp" && isKeptName(from); }

// Something another user puts under a name a stopped save left free. A
// regular file is another user's: the user's own file under the drawing's
// name is the user's to put there.
struct Planted {
    const char* what;
    std::function<void(const std::string& name)> make;
    bool needsOtherUser;
};

const Planted planted[] = {
    {"a FIFO", [](const std::string& name) { ::mkfifo(name.c_str(), 0666); }, false},
    {"a symbolic link", [](const std::string& name) { fs::create_symlink("castle.maze", name); }, false},
    {"a directory", [](const std::string& name) { fs::create_directory(name); }, false},
    {"another user's file",
     [](const std::string& name) {
         writeFileBytes(name, "someone else's");
         ::chmod(name.c_str(), 0644);
     },
     true},
    {"a large sparse file",
     [](const std::string& name) {
         const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
         if (fd >= 0 && ::ftruncate(fd, off_t(4) << 30) == 0) ::close(fd);
     },
     true},
};

// Each name a stopped save leaves free, with each thing another user may put
// there: the next start neither blocks on it nor reads it, never calls it the
// save's, and ends in a whole pair where the save's own files allow one; where
// they do not, it removes nothing and a later start settles.
TEST_F(LeftJournals, WhatStandsUnderAFreedNameIsNotTheSaves) {
    int caseNumber = 0;
    bool skipped = false;
    for (const Planted& thing : planted) {
        if (thing.needsOtherUser && !twoUsers()) {
            skipped = true;
            continue;
        }
        const auto plant = [&](const std::string& name) {
            EXPECT_EQ(run(false,
                          [&] {
                              thing.make(name);
                              return std::string(fs::symlink_status(name).type() == fs::file_type::not_found
                                                     ? "nothing planted"
                                                     : "");
                          }),
                      "");
        };
        {
            SCOPED_TRACE(std::string(thing.what) + " under the picture's temporary, once the picture took its name");
            enter("case" + std::to_string(++caseNumber));
            stopSave(true, false, newPictureOntoName, true);
            const std::string freed = linesOf(fileBytes(leftJournal()))[1];
            plant(freed);
            start();
            EXPECT_EQ(pairOf("castle"), later);
            EXPECT_EQ(leftJournal(), "");
            EXPECT_NE(fs::symlink_status(freed).type(), fs::file_type::not_found) << "the other user's was removed";
        }
        {
            SCOPED_TRACE(std::string(thing.what) + " under the picture's name, where links fail");
            enter("case" + std::to_string(++caseNumber));
            stopSave(false, false, newPictureOntoName);
            const std::string journal = leftJournal();
            const std::string text = fileBytes(journal);
            const std::vector<std::string> lines = linesOf(text);
            plant("castle.bmp");
            start();
            EXPECT_EQ(fileBytes(journal), text);
            EXPECT_EQ(fileBytes(lines[3]), earlier.picture) << "the kept copy";
            EXPECT_EQ(fileBytes("castle.maze"), earlier.record);
            EXPECT_EQ(fileBytes(lines[5]), later.record) << "the new record";
            fs::remove_all("castle.bmp");
            start();
            const Pair after = pairOf("castle");
            EXPECT_TRUE(after == earlier || after == later) << "a mixed pair";
            EXPECT_EQ(savingTemporariesIn("."), 0);
        }
        {
            SCOPED_TRACE(std::string(thing.what) + " under the record's temporary of a save that turned back");
            enter("case" + std::to_string(++caseNumber));
            stopSave(true, true, keptPictureBack);
            const std::vector<std::string> lines = linesOf(fileBytes(leftJournal()));
            ASSERT_EQ(lines.back(), "back");
            // Where an earlier version's save had removed it already.
            EXPECT_EQ(run(true,
                          [&] {
                              fs::remove(lines[5]);
                              return std::string();
                          }),
                      "");
            plant(lines[5]);
            start();
            EXPECT_EQ(pairOf("castle"), earlier);
            EXPECT_EQ(leftJournal(), "");
        }
    }
    failRenamesTo("");
    if (skipped) GTEST_SKIP() << "another user's files need a second user: only root can play one";
}

// A journal that cannot be read whole, or cannot be proved the user's save's,
// is not settled, and nothing it names is moved or removed; the same journal
// made whole again is settled by a later start. Each from a save stopped with
// its picture in place and its record waiting.
TEST_F(LeftJournals, AJournalThatDoesNotProveItselfIsLeftWithAllItNames) {
    struct Damage {
        const char* what;
        // The damaged text; `elsewhere` is a directory beside the journal's.
        std::function<std::string(const std::string& journal, std::vector<std::string> lines,
                                  const std::string& elsewhere)>
            make;
    };
    const Damage damages[] = {
        {"a second name",
         [](const std::string& journal, std::vector<std::string> lines, const std::string&) {
             fs::create_hard_link(journal, "second-name");
             return textOf(lines);
         }},
        {"a temporary in another directory",
         [](const std::string&, std::vector<std::string> lines, const std::string& elsewhere) {
             const std::string copy = "../" + elsewhere + "/" + lines[5];
             fs::copy_file(lines[5], copy);
             ::chown(copy.c_str(), statusOf(lines[5]).st_uid, statusOf(lines[5]).st_gid);
             lines[5] = copy;
             return textOf(lines);
         }},
        {"'..' for a target",
         [](const std::string&, std::vector<std::string> lines, const std::string&) {
             lines[6] = "..";
             return textOf(lines);
         }},
        {"cut short",
         [](const std::string&, std::vector<std::string> lines, const std::string&) {
             lines.pop_back();
             return textOf(lines);
         }},
        {"bytes before it",
         [](const std::string&, std::vector<std::string> lines, const std::string&) { return "x" + textOf(lines); }},
        {"a NUL in a name",
         [](const std::string&, std::vector<std::string> lines, const std::string&) {
             lines[5] += '\0';
             return textOf(lines);
         }},
        {"open to its group",
         [](const std::string& journal, std::vector<std::string> lines, const std::string&) {
             ::chmod(journal.c_str(), 0640);
             return textOf(lines);
         }},
    };
    int caseNumber = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const std::string elsewhere = "elsewhere" + std::to_string(++caseNumber);
        enter(elsewhere);
        enter("case" + std::to_string(caseNumber));
        stopSave(true, false, newPictureOntoName, true);
        const std::string journal = leftJournal();
        const std::string whole = fileBytes(journal);
        const std::vector<std::string> lines = linesOf(whole);
        const std::string damaged = damage.make(journal, lines, elsewhere);
        rewrite(journal, damaged);
        start();
        EXPECT_EQ(fileBytes(journal), damaged);
        EXPECT_EQ(fileBytes("castle.bmp"), later.picture);
        EXPECT_EQ(fileBytes("castle.maze"), earlier.record);
        EXPECT_EQ(fileBytes(lines[3]), earlier.picture) << "the kept copy";
        EXPECT_EQ(fileBytes(lines[5]), later.record) << "the new record";
        const std::string copy = "../" + elsewhere + "/" + lines[5];
        if (fs::exists(copy)) {
            EXPECT_EQ(fileBytes(copy), later.record) << "the copy elsewhere";
        }
        fs::remove("second-name");
        ::chmod(journal.c_str(), 0600);
        rewrite(journal, whole);
        start();
        EXPECT_EQ(pairOf("castle"), later);
        EXPECT_EQ(savingTemporariesIn("."), 0);
    }
}

// What a journal says a file holds, as a save writes it.
std::string contentLine(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    char text[48];
    std::snprintf(text, sizeof text, "%llx.%016llx", static_cast<unsigned long long>(bytes.size()),
                  static_cast<unsigned long long>(hash));
    return text;
}

// Another user hard-links two of the owner's files that the group may write
// under temporaries' names, writes a journal into one naming a file of the
// owner's that the other user may only read, and a "new" file of the other
// user's bytes: the owner's next start replaces nothing.
TEST_F(LeftJournals, AJournalThroughAHardLinkIsNotBelieved) {
    if (!twoUsers()) GTEST_SKIP() << "needs a second user: only root can play one";
    enter("shared");
    ASSERT_EQ(run(true,
                  [] {
                      writeFileBytes("notes", "the owner's notes");
                      writeFileBytes("list", "the owner's list");
                      writeFileBytes("secret", "the owner's");
                      ::chmod("notes", 0660);
                      ::chmod("list", 0660);
                      ::chmod("secret", 0644);
                      return std::string();
                  }),
              "");
    ASSERT_EQ(run(false,
                  [] {
                      if (::link("notes", ".tarnwick-Jrnl01") != 0 || ::link("list", ".tarnwick-Temp01") != 0)
                          return std::string("no hard link");
                      const std::string bytes = "the other user's";
                      const std::string journal = std::string(journalHeading) + ".tarnwick-Temp01\nsecret\n\n" +
                                                  contentLine(bytes) + " " + contentLine("the owner's") + "\nend\n";
                      writeFileBytes(".tarnwick-Temp01", bytes);
                      writeFileBytes(".tarnwick-Jrnl01", journal);
                      return std::string();
                  }),
              "");
    start();
    EXPECT_EQ(fileBytes("secret"), "the owner's");
    EXPECT_TRUE(fs::exists(".tarnwick-Jrnl01"));
    EXPECT_TRUE(fs::exists(".tarnwick-Temp01"));
}

// Under umask 000 and over a pair everyone may write, a save's temporaries
// are the owner's alone at every step until each takes its name.
TEST_F(StoppedSaves, TemporariesStayOwnerOnlyUntilTheyTakeTheirNames) {
    forEachStart([&](const Pair& before) {
        const std::optional<std::string> failed = inChild([] { return true; }, [&] {
            ::umask(0);
            std::string failed;
            bool whole = false;
            for (int step = 1; !whole && step < 100; ++step) {
                putPair("castle", before);
                for (const char* file : {"castle.bmp", "castle.maze"}) ::chmod(file, 0666);
                stopBeforeStep(step, [&] {
                    for (const auto& entry : fs::directory_iterator(".")) {
                        const std::string name = entry.path().filename().string();
                        if (!isTemporaryName(name) || stepSource().ends_with(name)) continue;
                        if (permissionsOf(name) != 0600)
                            failed += "before step " + std::to_string(step) + ": " + name + " is " +
                                      std::to_string(permissionsOf(name)) + "\n";
                    }
                });
                save();
                whole = !stepReached();
            }
            if (pairOf("castle") != later || permissionsOf("castle.bmp") != 0666) failed += "not saved with its bits\n";
            return failed;
        });
        EXPECT_EQ(failed, std::optional<std::string>(""));
    });
}

// Two saves of one name at once, the second run whole while the first stands
// before any of its steps: one of them is refused, or both end whole; the pair
// under the name is whole.
TEST_F(StoppedSaves, TwoSavesOfOneNameAtOnceLeaveAWholePair) {
    const auto draw = [&](long colour, long passage) {
        program.form.canvas.fillBox(0, 0, 49, 49, colour);
        program.form.passagecolors.set(1, passage);
    };
    draw(0xFF0000, 0x777777);
    save();
    const Pair second = pairOf("castle");
    draw(0x00FF00, 0x654321);
    forEachStart([&](const Pair& before) {
        bool whole = false;
        for (int step = 1; !whole && step < 100; ++step) {
            SCOPED_TRACE("the second save while the first stands before step " + std::to_string(step));
            putPair("castle", before);
            stopBeforeStep(step, [&] {
                const pid_t other = ::fork();
                if (other == 0) {
                    stepReached();
                    draw(0xFF0000, 0x777777);
                    save();
                    ::_exit(0);
                }
                ::waitpid(other, nullptr, 0);
            });
            save();
            whole = !stepReached();
            const Pair after = pairOf("castle");
            EXPECT_TRUE(after == later || after == second) << "a mixed pair";
            removeLeftoverTemporaries(".");
            EXPECT_EQ(pairOf("castle"), after);
            EXPECT_EQ(savingTemporariesIn("."), 0);
        }
    });
}

// The names a stopped save leaves with its picture in place and its record
// waiting: the journal, the kept copy of the earlier picture and the record's
// temporary, with what each holds.
struct LeftNames {
    std::string journal, text, kept, record;
};

LeftNames leftNames() {
    LeftNames left;
    left.journal = leftJournal();
    left.text = fileBytes(left.journal);
    const std::vector<std::string> lines = linesOf(left.text);
    left.kept = lines[3];
    left.record = lines[5];
    return left;
}

// Damage to a journal, or anything in its place, that no start can read as
// the save's own: the start removes no temporary, so that the save's new
// record stays beside its kept picture, and once the journal is whole again a
// later start ends in the new pair. So too for a journal under the name an
// earlier version gave it, where the kept copy shows the save.
TEST_F(LeftJournals, ADamagedJournalKeepsEveryTemporary) {
    struct Damage {
        const char* what;
        bool earlierVersionsName;
        std::function<void(const std::string& journal, const std::string& text)> make;
    };
    const auto replaceBy = [](const std::function<void(const std::string&)>& make) {
        return [make](const std::string& journal, const std::string&) {
            fs::remove(journal);
            make(journal);
        };
    };
    const Damage damages[] = {
        {"cut inside its heading", false,
         [](const std::string& journal, const std::string& text) { rewrite(journal, text.substr(0, 9)); }},
        {"cut to nothing", false, [](const std::string& journal, const std::string&) { rewrite(journal, ""); }},
        {"every byte zeroed", false,
         [](const std::string& journal, const std::string& text) { rewrite(journal, std::string(text.size(), '\0')); }},
        {"a hole before its text", false,
         [](const std::string& journal, const std::string& text) {
             rewrite(journal, "");
             const int fd = ::open(journal.c_str(), O_WRONLY);
             EXPECT_EQ(::pwrite(fd, text.data(), text.size(), 1 << 20), ssize_t(text.size()));
             ::close(fd);
         }},
        {"a FIFO in its place", false, replaceBy([](const std::string& name) { ::mkfifo(name.c_str(), 0600); })},
        {"a directory in its place", false, replaceBy([](const std::string& name) { fs::create_directory(name); })},
        {"a link to its copy in its place", false,
         [](const std::string& journal, const std::string& text) {
             writeFileBytes("copy", text);
             ::chmod("copy", 0600);
             fs::remove(journal);
             fs::create_symlink("copy", journal);
         }},
        {"every byte zeroed, under an earlier version's name", true,
         [](const std::string& journal, const std::string& text) { rewrite(journal, std::string(text.size(), '\0')); }},
    };
    int caseNumber = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        enter("case" + std::to_string(++caseNumber));
        stopSave(true, false, newPictureOntoName, true);
        LeftNames left = leftNames();
        if (damage.earlierVersionsName) {
            const std::string earlierName = ".tarnwick-Jrnl" + std::to_string(caseNumber % 10) + "X";
            fs::rename(left.journal, earlierName);
            left.journal = earlierName;
        }
        EXPECT_EQ(run(true,
                      [&] {
                          damage.make(left.journal, left.text);
                          return std::string();
                      }),
                  "");
        start();
        EXPECT_EQ(fileBytes("castle.bmp"), later.picture);
        EXPECT_EQ(fileBytes("castle.maze"), earlier.record);
        EXPECT_EQ(fileBytes(left.kept), earlier.picture) << "the kept copy";
        EXPECT_EQ(fileBytes(left.record), later.record) << "the new record";
        EXPECT_NE(fs::symlink_status(left.journal).type(), fs::file_type::not_found) << "the journal went";
        EXPECT_EQ(run(true,
                      [&] {
                          fs::remove_all(left.journal);
                          fs::remove("copy");
                          writeFileBytes(left.journal, left.text);
                          ::chmod(left.journal.c_str(), 0600);
                          return std::string();
                      }),
                  "");
        start();
        EXPECT_EQ(pairOf("castle"), later);
        EXPECT_EQ(savingTemporariesIn("."), 0);
    }
}

// A journal of the owner's save that root owns now (put back by root from a
// backup, say) is no longer provably the owner's: the owner's start removes
// no temporary, and the new record stays beside its kept picture.
TEST_F(LeftJournals, AJournalOfAnotherOwnerKeepsEveryTemporary) {
    if (!twoUsers()) GTEST_SKIP() << "needs a second owner: only root can give a file away";
    enter("shared");
    stopSave(true, false, newPictureOntoName, true);
    const LeftNames left = leftNames();
    ASSERT_EQ(::chown(left.journal.c_str(), 0, 0), 0);
    start();
    EXPECT_EQ(fileBytes(left.journal), left.text);
    EXPECT_EQ(fileBytes(left.kept), earlier.picture) << "the kept copy";
    EXPECT_EQ(fileBytes(left.record), later.record) << "the new record";
    ASSERT_EQ(::chown(left.journal.c_str(), nobody, nogroup), 0);
    start();
    EXPECT_EQ(pairOf("castle"), later);
    EXPECT_EQ(savingTemporariesIn("."), 0);
}

bool newRecordOntoName(const std::string& from, const std::string& to) {
    return to == "castle.maze" && isTemporaryName(from);
}

// A kill just before a new file's rename, where it has its target's bits
// already: both new files were written, and the next start ends in the new
// pair, with hard links or without.
TEST_F(LeftJournals, AKillJustBeforeARenameLeavesTheNewPair) {
    const struct {
        const char* what;
        bool (*which)(const std::string&, const std::string&);
    } renames[] = {{"the picture's", newPictureOntoName}, {"the record's", newRecordOntoName}};
    int caseNumber = 0;
    for (const auto& rename : renames)
        for (const bool links : {true, false}) {
            SCOPED_TRACE(std::string("before ") + rename.what + " rename, " + (links ? "links" : "no links"));
            enter("case" + std::to_string(++caseNumber));
            stopSave(links, false, rename.which);
            bool bitsGiven = false;
            for (const auto& entry : fs::directory_iterator("."))
                if (isTemporaryName(entry.path().filename().string()))
                    bitsGiven = bitsGiven || permissionsOf(entry.path().string()) != 0600;
            ASSERT_TRUE(bitsGiven) << "no temporary has its target's bits";
            start();
            EXPECT_EQ(pairOf("castle"), later);
            EXPECT_EQ(savingTemporariesIn("."), 0);
        }
}

// A start in a directory it may not change changes nothing, the journal
// included; once it may, a later start settles as it would have: forward
// where both new files were written, back where one was lost.
TEST_F(LeftJournals, AStartInAReadOnlyDirectoryChangesNothing) {
    const struct {
        const char* what;
        bool links;
        bool (*which)(const std::string&, const std::string&);
        bool after;
        bool loseRecord;
        bool forward;
    } cases[] = {
        {"both new files written", false, [](const std::string&, const std::string& to) { return isKeptName(to); },
         false, false, true},
        {"the new record lost", true, newPictureOntoName, true, true, false},
    };
    int caseNumber = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enter("case" + std::to_string(++caseNumber));
        stopSave(c.links, false, c.which, c.after);
        const std::string journal = leftJournal();
        const std::string text = fileBytes(journal);
        if (c.loseRecord) fs::remove(linesOf(text)[5]);
        const auto namesHere = [] {
            std::vector<std::pair<std::string, std::string>> names;
            for (const auto& entry : fs::directory_iterator("."))
                names.emplace_back(entry.path().filename().string(), fileBytes(entry.path()));
            std::sort(names.begin(), names.end());
            return names;
        };
        const auto before = namesHere();
        ASSERT_EQ(::chmod(".", 0555), 0);
        start();
        ASSERT_EQ(::chmod(".", 01777), 0);
        EXPECT_EQ(fileBytes(journal), text);
        EXPECT_TRUE(namesHere() == before) << "a name changed";
        start();
        EXPECT_EQ(pairOf("castle"), c.forward ? later : earlier);
        EXPECT_EQ(savingTemporariesIn("."), 0);
    }
}

// A journal marked "back" that a later save of the same name overtook (put
// back from a backup, say, beside a newer pair whose picture is the same as
// the save's): the start leaves the newer pair, and nothing of the save
// stays. Where the record's name holds another user's file, which no journal
// of the owner's undoes, nothing moves.
TEST_F(LeftJournals, AJournalMarkedBackGoesBackOnlyWhereEveryFileCan) {
    enter("newer");
    stopSave(true, true, keptPictureBack);
    ASSERT_EQ(linesOf(fileBytes(leftJournal())).back(), "back");
    EXPECT_EQ(run(true,
                  [&] {
                      program.form.canvas.fillBox(0, 0, 49, 49, 0x00FF00);
                      program.form.passagecolors.set(1, 0x111111);
                      program.form.savedrawingfiles("castle");
                      return std::string(pairOf("castle").picture == later.picture ? "" : "not the same picture");
                  }),
              "");
    const Pair saved = pairOf("castle");
    ASSERT_NE(saved.record, later.record);
    ASSERT_NE(saved.record, earlier.record);
    start();
    EXPECT_EQ(pairOf("castle"), saved);
    EXPECT_EQ(savingTemporariesIn("."), 0);

    if (!twoUsers()) GTEST_SKIP() << "another user's file needs a second user: only root can play one";
    enter("another user's");
    stopSave(true, true, keptPictureBack);
    const std::string journal = leftJournal();
    const std::string text = fileBytes(journal);
    EXPECT_EQ(run(true,
                  [] {
                      fs::remove("castle.maze");
                      return std::string();
                  }),
              "");
    EXPECT_EQ(run(false,
                  [] {
                      writeFileBytes("castle.maze", "someone else's");
                      return std::string();
                  }),
              "");
    start();
    EXPECT_EQ(fileBytes("castle.bmp"), later.picture);
    EXPECT_EQ(fileBytes("castle.maze"), "someone else's");
    EXPECT_EQ(fileBytes(journal), text);
}

// Another user's file under a name the save freed, holding what the save's
// earlier file held or, where the save could not read that, anything: the
// start never takes it for the save's, never removes it, and settles.
TEST_F(LeftJournals, AnotherUsersFileUnderAFreedKeptNameStays) {
    if (!twoUsers()) GTEST_SKIP() << "needs a second user: only root can play one";
    {
        SCOPED_TRACE("a copy of the earlier picture, once the save removed its kept copy");
        enter("case1");
        const std::string failed = run(true, [&] {
            putPair("castle", earlier);
            const pid_t save = ::fork();
            if (save == 0) {
                stopAtUnlink([](const std::string& name) { return isJournalName(name); },
                             [] { ::_exit(stoppedThere); });
                program.form.savedrawingfiles("castle");
                ::_exit(savedWhole);
            }
            int status = 0;
            ::waitpid(save, &status, 0);
            return WIFEXITED(status) && WEXITSTATUS(status) == stoppedThere ? "" : "the save was not stopped";
        });
        ASSERT_EQ(failed, "");
        const std::string kept = linesOf(fileBytes(leftJournal()))[3];
        ASSERT_FALSE(fs::exists(kept));
        EXPECT_EQ(run(false,
                      [&] {
                          writeFileBytes(kept, earlier.picture);
                          return std::string();
                      }),
                  "");
        start();
        EXPECT_EQ(pairOf("castle"), later);
        EXPECT_EQ(leftJournal(), "");
        EXPECT_EQ(fileBytes(kept), earlier.picture) << "the other user's file";
        EXPECT_EQ(statusOf(kept).st_uid, otherUser);
    }
    {
        SCOPED_TRACE("any file, where the save could not read the earlier picture, once it went back");
        enter("case2");
        // A link is never read through: the save records that it could not read it.
        stopSave(true, true, keptPictureBack, true, [] {
            fs::rename("castle.bmp", "drawn.bmp");
            fs::create_symlink("drawn.bmp", "castle.bmp");
        });
        const std::string kept = linesOf(fileBytes(leftJournal()))[3];
        ASSERT_FALSE(fs::exists(kept));
        EXPECT_EQ(run(false,
                      [&] {
                          writeFileBytes(kept, "someone else's");
                          return std::string();
                      }),
                  "");
        start();
        EXPECT_EQ(pairOf("castle"), earlier);
        EXPECT_TRUE(fs::is_symlink("castle.bmp"));
        EXPECT_EQ(leftJournal(), "");
        EXPECT_EQ(fileBytes(kept), "someone else's");
    }
    failRenamesTo("");
}

// The steps of `log` from the first one that `is` accepts; its index, or the
// log's size when there is none.
std::size_t firstStep(const std::vector<std::string>& log, const std::function<bool(const std::string&)>& is,
                      std::size_t from = 0) {
    for (std::size_t at = from; at < log.size(); ++at)
        if (is(log[at])) return at;
    return log.size();
}

// Power may fail at any moment: the journal's name is on the disk before the
// first of the pair's names changes, and the pair's names are on the disk
// before the journal goes, both in a save and in a start that settles one,
// forward or back.
TEST_F(LeftJournals, TheNamesReachTheDiskBeforeTheJournalGoes) {
    const auto check = [&](const std::function<void()>& act) {
        std::vector<std::string> log;
        recordSteps(&log);
        act();
        recordSteps(nullptr);
        // What changes the pair's names or its kept copies.
        const auto pairStep = [](const std::string& step) {
            return step.find("-kept-") != std::string::npos ||
                   (step.rfind("unlink", 0) != 0 && (step.ends_with(" castle.bmp") || step.ends_with(" castle.maze")));
        };
        const auto isJournalStep = [](const std::string& step) {
            return step.find(".tarnwick-journal-") != std::string::npos;
        };
        const auto sync = [](const std::string& step) { return step == "sync a directory"; };
        std::string failed;
        const std::size_t named = firstStep(log, [&](const std::string& step) {
            return step.rfind("rename", 0) == 0 && isJournalStep(step);
        });
        const std::size_t firstMove = firstStep(log, pairStep);
        if (named < log.size() && firstStep(log, sync, named) > firstMove) failed += "no sync before the first move\n";
        std::size_t lastMove = 0;
        for (std::size_t at = 0; at < log.size(); ++at)
            if (pairStep(log[at])) lastMove = at;
        const std::size_t dropped = firstStep(log, [&](const std::string& step) {
            return step.rfind("unlink", 0) == 0 && isJournalStep(step);
        });
        if (dropped == log.size()) failed += "the journal stayed\n";
        if (firstStep(log, sync, lastMove) > dropped) failed += "no sync between the last move and the journal's end\n";
        if (!failed.empty())
            for (const std::string& step : log) failed += "  " + step + "\n";
        return failed;
    };
    enter("a save");
    EXPECT_EQ(run(true,
                  [&] {
                      putPair("castle", earlier);
                      return check([&] { program.form.savedrawingfiles("castle"); });
                  }),
              "");
    const struct {
        const char* what;
        bool turnBack;
        bool (*which)(const std::string&, const std::string&);
    } starts[] = {{"a start that goes forward", false, newRecordOntoName},
                  {"a start that goes back", true, keptPictureBack}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.what);
        enter(s.what);
        stopSave(true, s.turnBack, s.which);
        failRenamesTo("");
        EXPECT_EQ(run(true, [&] { return check([] { removeLeftoverTemporaries("."); }); }), "");
        EXPECT_EQ(savingTemporariesIn("."), 0);
    }
}

}  // namespace
}  // namespace tarnwick::test
