// A journal proves its own text by the check it ends with: a damage that
// turns one name into another valid name, or one digit of what a file holds
// into another, leaves a journal that every other test of it passes. The
// start acts on none of it, keeps everything, and says where the earlier
// picture is; an earlier version's journal, which has no check, is taken the
// same way.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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

using Lines = std::vector<std::string>;

// The last letter or digit of a name or a content line changed into another
// of its kind, so that the line keeps its shape.
std::string oneLetterOff(std::string line, std::size_t at) {
    char& c = line[at];
    c = c == 'z' ? 'y' : c == 'Z' ? 'Y' : c == '9' ? '8' : c == 'f' ? 'e' : char(c + 1);
    return line;
}

// Killed with its new picture in place and its record waiting, the earlier
// picture in a kept copy: one letter of the journal changed, owner and bits
// kept, beside another drawing "castlf" or none.
TEST_F(LeftJournals, AJournalWhoseTextChangedIsNotActedOn) {
    struct Damage {
        const char* what;
        std::size_t line;
        std::function<std::size_t(const std::string&)> at;  // where in the line
        bool otherDrawing;
    };
    const auto last = [](const std::string& line) { return line.size() - 1; };
    const auto beforeDot = [](const std::string& line) { return line.find('.') - 1; };
    const auto lastOfEarlier = [](const std::string& line) { return line.size() - 1; };
    const Damage damages[] = {
        {"the picture's name, beside that drawing", 2, beforeDot, true},
        {"the picture's name, no such drawing", 2, beforeDot, false},
        {"the record's name, beside that drawing", 6, beforeDot, true},
        {"the record's name, no such drawing", 6, beforeDot, false},
        {"the kept copy's name", 3, last, false},
        {"the picture's temporary", 1, last, false},
        {"the record's temporary", 5, last, false},
        {"what the new record holds", 8, [](const std::string&) { return std::size_t(0); }, false},
        {"what the earlier picture held", 4, lastOfEarlier, false},
        {"what the earlier record held", 8, lastOfEarlier, true},
    };
    const Pair another{"another drawing's picture", "another drawing's settings"};
    int caseNumber = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        enter("case" + std::to_string(++caseNumber));
        stopSave(true, false, newPictureOntoName, true);
        if (damage.otherDrawing) {
            EXPECT_EQ(run(true,
                          [&] {
                              putPair("castlf", another);
                              return std::string();
                          }),
                      "");
        }
        const std::string journal = leftJournal();
        const std::string whole = fileBytes(journal);
        Lines lines = linesOf(whole);
        const std::string kept = lines[3], record = lines[5];
        lines[damage.line] = oneLetterOff(lines[damage.line], damage.at(lines[damage.line]));
        const std::string damaged = textOf(lines);
        ASSERT_NE(damaged, whole);
        rewrite(journal, damaged);
        const auto here = filesHere();

        start();
        EXPECT_TRUE(filesHere() == here) << "a file changed";
        EXPECT_EQ(fileBytes(journal), damaged);
        EXPECT_EQ(fileBytes("castle.bmp"), later.picture);
        EXPECT_EQ(fileBytes(kept), earlier.picture) << "the kept copy";
        EXPECT_EQ(fileBytes(record), later.record) << "the new record";
        if (damage.otherDrawing) {
            EXPECT_EQ(pairOf("castlf"), another);
        }
        const std::string told = startsWord();
        EXPECT_EQ(told.substr(0, 3), "1: ") << told;
        EXPECT_NE(told.find(kept), std::string::npos) << told;

        // Its text whole again, the journal settles.
        rewrite(journal, whole);
        start();
        EXPECT_EQ(pairOf("castle"), later);
        EXPECT_EQ(savingTemporariesIn("."), 0);
    }
}

// A journal as the version before wrote it, without the check: under a
// journal's name, or under a temporary's as the one before that did. It
// cannot prove its text, and nothing it names is moved or removed; the start
// says where the earlier picture is wherever the drawing's names lack it.
TEST_F(LeftJournals, AnEarlierVersionsJournalIsNotActedOn) {
    const struct {
        const char* what;
        bool temporarysName;
        bool turnBack;
        bool (*which)(const std::string&, const std::string&);
        bool after;
    } stops[] = {
        {"forward", false, false, newPictureOntoName, true},
        {"forward, under a temporary's name", true, false, newPictureOntoName, true},
        {"back", false, true, keptPictureBack, false},
        {"back, under a temporary's name", true, true, keptPictureBack, false},
        {"before the picture took its name", false, false, newPictureOntoName, false},
    };
    int caseNumber = 0;
    for (const auto& stop : stops)
        for (const bool links : {true, false}) {
            SCOPED_TRACE(std::string(stop.what) + (links ? ", links" : ", no links"));
            enter("case" + std::to_string(++caseNumber));
            stopSave(links, stop.turnBack, stop.which, stop.after);
            failRenamesTo("");
            std::string journal = leftJournal();
            Lines lines = linesOf(fileBytes(journal));
            const std::string kept = lines[3];
            std::erase_if(lines, [](const std::string& line) { return line.starts_with("sum "); });
            rewrite(journal, textOf(lines));
            if (stop.temporarysName) {
                const std::string earlierName = ".tarnwick-Jrnl0" + std::to_string(caseNumber % 10);
                fs::rename(journal, earlierName);
                journal = earlierName;
            }
            const auto here = filesHere();
            start();
            EXPECT_TRUE(filesHere() == here) << "a file changed";
            // Without links, a kept copy taken before the new picture took
            // the name leaves the name free.
            const bool lacked = pairOf("castle").picture != earlier.picture;
            const std::string told = startsWord();
            EXPECT_EQ(told.substr(0, 2), lacked ? "1:" : "0:") << told;
            EXPECT_EQ(told.find(kept) != std::string::npos, lacked) << told;
        }
}

// A whole journal under a temporary's name is one a save wrote and had not
// named yet when it was cut off: no name had moved, and it is a leftover
// like any other. The earlier pair stays and nothing of the save does.
TEST_F(LeftJournals, AJournalNotYetNamedIsALeftover) {
    enter("not yet named");
    // Its rename is a rename() of its own where links fail.
    stopSave(false, false, [](const std::string&, const std::string& to) { return isJournalName(to); });
    ASSERT_TRUE(isTemporaryName(leftJournal()));
    ASSERT_EQ(pairOf("castle"), earlier);
    start();
    EXPECT_EQ(pairOf("castle"), earlier);
    EXPECT_EQ(savingTemporariesIn("."), 0);
    EXPECT_EQ(startsWord(), "0:");
}

}  // namespace
}  // namespace tarnwick::test
