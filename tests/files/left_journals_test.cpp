// What a stopped save left, and what another run or another user made of it
// or put beside it, as the next start's input: the start settles a journal
// only where it proves itself the user's save's, moves and removes only what
// is provably the save's, and ends in a whole pair wherever the save's own
// files allow one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "other_users.h"
#include "platform/plain_file.h"
#include "save_steps.h"
#include "stopped_saves.h"
#include "support/mazefile_text.h"

namespace tarnwick::test {
namespace {

namespace fs = std::filesystem;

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

// The journal's lines with its check made anew for them: only the damage
// itself is left to show.
std::string resealed(std::vector<std::string> lines) {
    lines.resize(std::find(lines.begin(), lines.end(), "end") - lines.begin() + 1);
    return sealed(lines);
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
             return resealed(lines);
         }},
        {"'..' for a target",
         [](const std::string&, std::vector<std::string> lines, const std::string&) {
             lines[6] = "..";
             return resealed(lines);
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
             return resealed(lines);
         }},
        {"the kept copy's name twice",
         [](const std::string&, std::vector<std::string> lines, const std::string&) {
             lines[7] = lines[3];
             return resealed(lines);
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
                      const std::string journal =
                          sealed({"tarnwick replaces", ".tarnwick-Temp01", "secret", "",
                                  contentLine(bytes) + " " + contentLine("the owner's"), "end"});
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
// earlier version gave it, where the kept copy shows the save: made whole,
// it is settled under the name this version gives it.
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
        const std::string journalName = left.journal;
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
        // Whole again, under the name this version gives it.
        EXPECT_EQ(run(true,
                      [&] {
                          fs::remove_all(left.journal);
                          fs::remove("copy");
                          writeFileBytes(journalName, left.text);
                          ::chmod(journalName.c_str(), 0600);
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
        // A group directory, where the sticky bit does not stop a user removing another's file.
        ASSERT_EQ(::chmod(".", 0777), 0);
        const std::string failed = run(true, [&] {
            putPair("castle", earlier);
            return stoppedSave(
                [] { stopAtUnlink([](const std::string& name) { return isJournalName(name); },
                                  [] { ::_exit(stoppedThere); }); },
                [&] { program.form.savedrawingfiles("castle"); });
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
