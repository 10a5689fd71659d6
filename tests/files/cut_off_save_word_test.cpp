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

// The messages of the user's next start, as "count: text".
std::string startsWord() {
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

        const std::string told = startsWord();
        if (damage.pictureInPlace) {
            EXPECT_EQ(told.substr(0, 3), "1: ") << told;
            EXPECT_NE(told.find(kept), std::string::npos) << told;
            EXPECT_EQ(told.find("castle") != std::string::npos, damage.named) << told;
        } else {
            EXPECT_EQ(told, "0:");
        }
        EXPECT_TRUE(pairOf("castle") == before) << "the pair changed";
        EXPECT_TRUE(fileBytes(kept) == earlier.picture) << "the kept copy changed";
        EXPECT_TRUE(fileBytes(record) == later.record) << "the new record changed";
        EXPECT_TRUE(fileBytes(journal) == damaged) << "the journal changed";
    }
}

}  // namespace
}  // namespace tarnwick::test
