// A save stopped with its new picture in place whose journal no start can
// trust (damaged below its heading, or no longer provably the user's): the
// drawing holds the new picture beside the earlier settings, and only a
// hidden kept copy holds its earlier picture. The start that finds it says so.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "other_users.h"
#include "save_steps.h"
#include "stopped_saves.h"
#include "support/headless_program.h"
#include "support/mazefile_text.h"

namespace tarnwick::test {
namespace {

namespace fs = std::filesystem;

// The messages of the owner's next start of the program itself, as "count:"
// and then each text after a blank.
std::string programStartsWord() {
    return run(true, [] {
        HeadlessProgram next;
        next.form.startup();
        std::string told = std::to_string(next.platform.messages().size()) + ":";
        for (const std::string& message : next.platform.messages()) told += " " + message;
        return told;
    });
}

// One box, naming the drawing where the journal still tells it and the kept
// copy that holds the earlier picture; the pair, the kept copy, the new
// record and the journal stay as they were. Where the earlier picture is
// still under the drawing's name (the kept copy a second name of it), nothing
// is said.
TEST_F(LeftJournals, ACutOffSaveWhoseJournalCannotBeTrustedIsTold) {
    using Lines = std::vector<std::string>;
    struct Damage {
        const char* what;
        bool named;  // the damaged journal still tells the drawing
        std::function<std::string(const std::string& journal, Lines lines)> make;
        bool pictureInPlace = true;
        bool needsRoot = false;
    };
    const auto text = [](Lines lines) { return textOf(lines); };
    const Damage damages[] = {
        {"cut just below its heading", false, [](const std::string&, Lines lines) { return textOf({lines[0]}); }},
        {"cut inside the kept copy's name", true,
         [](const std::string&, Lines lines) {
             return textOf({lines[0], lines[1], lines[2]}) + lines[3].substr(0, 8);
         }},
        {"cut after the picture's lines", true,
         [](const std::string&, Lines lines) {
             lines.resize(5);
             return textOf(lines);
         }},
        {"its end gone", true,
         [](const std::string&, Lines lines) {
             lines.pop_back();
             return textOf(lines);
         }},
        {"a line after its end", true,
         [&](const std::string&, Lines lines) {
             lines.push_back("more");
             return text(lines);
         }},
        {"a slash in the picture's name", true,
         [](const std::string&, Lines lines) {
             lines[2][4] = '/';
             return textOf(lines);
         }},
        {"a dot in the kept copy's name", true,
         [](const std::string&, Lines lines) {
             lines[3].back() = '.';
             return textOf(lines);
         }},
        {"a letter changed in what the picture holds", true,
         [](const std::string&, Lines lines) {
             lines[4][0] = 'z';
             return textOf(lines);
         }},
        {"the record's lines twice", true,
         [](const std::string&, Lines lines) {
             lines.insert(lines.begin() + 9, lines.begin() + 5, lines.begin() + 9);
             return textOf(lines);
         }},
        {"a line break taken out", true,
         [](const std::string&, Lines lines) {
             lines[2] += lines[3];
             lines.erase(lines.begin() + 3);
             return textOf(lines);
         }},
        {"zeros below its heading", false,
         [](const std::string&, Lines lines) {
             return textOf({lines[0]}) + std::string(textOf(lines).size() - lines[0].size() - 1, '\0');
         }},
        {"open to its group", true,
         [](const std::string& journal, Lines lines) {
             ::chmod(journal.c_str(), 0640);
             return textOf(lines);
         }},
        {"a second name", true,
         [](const std::string& journal, Lines lines) {
             fs::create_hard_link(journal, "second-name");
             return textOf(lines);
         }},
        {"root's, as a restore leaves it, which the user cannot read", false,
         [](const std::string& journal, Lines lines) {
             ::chown(journal.c_str(), 0, 0);
             return textOf(lines);
         },
         true, true},
        {"zeros below its heading, the kept copy a second name of the picture", false,
         [](const std::string&, Lines lines) {
             return textOf({lines[0]}) + std::string(textOf(lines).size() - lines[0].size() - 1, '\0');
         },
         false},
    };
    int caseNumber = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        if (damage.needsRoot && !twoUsers()) continue;
        enter("case" + std::to_string(++caseNumber));
        stopSave(true, false, newPictureOntoName, damage.pictureInPlace);
        const std::string journal = leftJournal();
        const Lines lines = linesOf(fileBytes(journal));
        const std::string kept = lines[3], record = lines[5];
        const std::string damaged = damage.make(journal, lines);
        rewrite(journal, damaged);
        const Pair before = pairOf("castle");
        ASSERT_EQ(before.picture, damage.pictureInPlace ? later.picture : earlier.picture);

        const std::string told = programStartsWord();
        if (damage.pictureInPlace) {
            EXPECT_EQ(told.substr(0, 3), "1: ") << told;
            EXPECT_NE(told.find(kept), std::string::npos) << told;
            EXPECT_EQ(told.find("castle") != std::string::npos, damage.named) << told;
            // What to do, and how long it is said.
            EXPECT_NE(told.find(kept + (damage.named ? " holds the earlier picture: rename it to castle.bmp"
                                                     : " holds its earlier picture: rename it to")),
                      std::string::npos)
                << told;
            EXPECT_NE(told.find("or delete it"), std::string::npos) << told;
            EXPECT_NE(told.find("every start until then"), std::string::npos) << told;
        } else {
            EXPECT_EQ(told, "0:");
        }
        EXPECT_TRUE(pairOf("castle") == before) << "the pair changed";
        EXPECT_TRUE(fileBytes(kept) == earlier.picture) << "the kept copy changed";
        EXPECT_TRUE(fileBytes(record) == later.record) << "the new record changed";
        EXPECT_TRUE(fileBytes(journal) == damaged) << "the journal changed";
    }
}

// Makes the file a file of its own with the same bytes, owner and bits, as
// a copy of the folder without hard links does.
void copyWithoutLink(const std::string& name) {
    const struct stat before = statusOf(name);
    const std::string bytes = fileBytes(name);
    fs::remove(name);
    writeFileBytes(name, bytes);
    ::chown(name.c_str(), before.st_uid, before.st_gid);
    ::chmod(name.c_str(), before.st_mode & 07777);
}

// The word is said only where the kept copy holds bytes that no file under
// the drawing's names holds, whatever else stands under the kept name or
// whoever owns it: else there is nothing the user could bring back, and a
// copy the user may not remove would bring the word at every start for
// nothing. Each from a save stopped before its new picture took its name,
// its kept copy then a second name of the picture, its journal damaged.
TEST_F(LeftJournals, TheDamagedJournalsWordComesOnlyWhereTheKeptCopyHoldsWhatTheDrawingLacks) {
    struct Change {
        const char* what;
        bool needsRoot;
        std::function<void(const std::string& journal, const std::string& kept)> make;
        bool told;
    };
    const auto zeroed = [](const std::string& journal) {
        const std::string text = fileBytes(journal);
        rewrite(journal, std::string(journalHeading) + std::string(text.size() - journalHeading.size(), '\0'));
    };
    const Change changes[] = {
        {"the folder copied without hard links", false,
         [&](const std::string& journal, const std::string& kept) {
             zeroed(journal);
             copyWithoutLink(kept);
         },
         false},
        {"the folder copied by root without hard links", true,
         [&](const std::string&, const std::string& kept) {
             copyWithoutLink(kept);
             for (const auto& entry : fs::directory_iterator("."))
                 if (entry.path().filename().string().rfind(".tarnwick-", 0) == 0 || entry.path().stem() == "castle")
                     ::lchown(entry.path().c_str(), 0, 0);
         },
         false},
        {"the kept name holding the drawing's settings", false,
         [&](const std::string& journal, const std::string& kept) {
             zeroed(journal);
             fs::remove(kept);
             writeFileBytes(kept, fileBytes("castle.maze"));
         },
         false},
        {"the kept name holding bytes the drawing lacks", false,
         [&](const std::string& journal, const std::string& kept) {
             zeroed(journal);
             fs::remove(kept);
             writeFileBytes(kept, "a picture of its own");
         },
         true},
        {"a kept copy of root's in root's sticky folder, holding the picture", true,
         [&](const std::string& journal, const std::string& kept) {
             zeroed(journal);
             copyWithoutLink(kept);
             ::chown(kept.c_str(), 0, 0);
         },
         false},
        {"a kept copy of root's in root's sticky folder, the new picture in place", true,
         [&](const std::string& journal, const std::string& kept) {
             zeroed(journal);
             copyWithoutLink(kept);
             ::chown(kept.c_str(), 0, 0);
             fs::remove("castle.bmp");
             writeFileBytes("castle.bmp", "the new picture");
             ::chown("castle.bmp", nobody, nogroup);
         },
         true},
    };
    int caseNumber = 0;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        if (change.needsRoot && !twoUsers()) continue;
        enter("case" + std::to_string(++caseNumber));
        stopSave(true, false, newPictureOntoName);
        const std::string journal = leftJournal();
        const std::string kept = linesOf(fileBytes(journal))[3];
        ASSERT_EQ(statusOf(kept).st_ino, statusOf("castle.bmp").st_ino) << "the kept copy is no second name";
        change.make(journal, kept);
        const std::string keptBytes = fileBytes(kept);
        const std::string told = startsWord();
        EXPECT_EQ(told.substr(0, 2), change.told ? "1:" : "0:") << told;
        if (change.told) {
            EXPECT_NE(told.find(kept), std::string::npos) << told;
        }
        EXPECT_EQ(fileBytes(kept), keptBytes) << "the kept copy changed";
    }
}

}  // namespace
}  // namespace tarnwick::test
