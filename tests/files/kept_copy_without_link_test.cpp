// A save stopped while its kept copy of the earlier picture was still a second
// name of the picture, after which the two became files of their own with the
// same bytes (a copy without hard links, a restore), or the same pair was
// saved again: a picture holding the earlier bytes is a way back as good as
// the kept copy, and the next start settles the save.
#include <sys/stat.h>
#include <unistd.h>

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

// Makes the file a file of its own with the same bytes, owner and bits.
void copyWithoutLink(const std::string& name) {
    const struct stat before = statusOf(name);
    const std::string bytes = fileBytes(name);
    fs::remove(name);
    writeFileBytes(name, bytes);
    ::chmod(name.c_str(), before.st_mode & 07777);
}

struct Change {
    const char* what;
    bool copyKept, copyPicture, saveAgain;
};

const Change changes[] = {
    {"the kept copy copied without its link", true, false, false},
    {"the picture copied without its link", false, true, false},
    {"both copied, as a restore does", true, true, false},
    {"the same pair saved again", false, false, true},
    {"both copied, then the same pair saved again", true, true, true},
};

// Each change made by the save's user, whose next start settles.
void change(const Change& c, const std::string& kept, const std::function<void()>& save) {
    EXPECT_EQ(run(true,
                  [&] {
                      if (fs::hard_link_count(kept) != 2) return std::string("the kept copy is no second name");
                      if (c.copyKept) copyWithoutLink(kept);
                      if (c.copyPicture) copyWithoutLink("castle.bmp");
                      if (c.saveAgain) save();
                      return std::string();
                  }),
              "");
}

// Stopped before the new picture took its name: the new pair, as where the
// kept copy had kept its link.
TEST_F(LeftJournals, AKeptCopyThatLostItsLinkGoesForward) {
    int caseNumber = 0;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        enter("case" + std::to_string(++caseNumber));
        stopSave(true, false, newPictureOntoName);
        const std::string journal = leftJournal();
        const std::string kept = linesOf(fileBytes(journal))[3];
        ASSERT_EQ(fileBytes("castle.bmp"), earlier.picture);
        change(c, kept, [&] { save(); });
        start();
        EXPECT_EQ(pairOf("castle"), later);
        EXPECT_EQ(savingTemporariesIn("."), 0);
    }
}

// A save that turned back, stopped before it removed the kept copy, which was
// then a second name of the earlier picture under its name again: the earlier
// pair, or the new one where it was saved again.
TEST_F(LeftJournals, AKeptCopyThatLostItsLinkGoesBack) {
    int caseNumber = 0;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        enter("case" + std::to_string(++caseNumber));
        ASSERT_EQ(run(true,
                      [&] {
                          putPair("castle", earlier);
                          failRenamesTo("castle.bmp");
                          return stoppedSave(
                              [] { stopAtUnlink([](const std::string& name) { return isKeptName(name); },
                                                [] { ::_exit(stoppedThere); }); },
                              [&] { save(); });
                      }),
                  "");
        const std::string journal = leftJournal();
        const std::vector<std::string> lines = linesOf(fileBytes(journal));
        ASSERT_EQ(lines.back(), "back");
        ASSERT_EQ(pairOf("castle"), earlier);
        change(c, lines[3], [&] { save(); });
        start();
        EXPECT_EQ(pairOf("castle"), c.saveAgain ? later : earlier);
        EXPECT_EQ(savingTemporariesIn("."), 0);
    }
}

}  // namespace
}  // namespace tarnwick::test
