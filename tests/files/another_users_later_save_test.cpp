// A save killed at any step, then a save of the same name by another user
// before the first user's next start: in a group directory, where each may
// replace the other's files, the later pair is the other user's alone.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/plain_file.h"
#include "save_steps.h"
#include "stopped_saves.h"
#include "support/mazefile_text.h"

namespace tarnwick::test {
namespace {

namespace fs = std::filesystem;

// The killed save's user's next start leaves the other user's pair as it is,
// and keeps every file of the killed save that its journal names, saying
// where each is: another user's save is no reason to delete the user's new
// files or the only copy of the earlier picture. Once the user has removed
// them, the next start leaves nothing of the save and says nothing. With hard
// links or without, over an earlier pair or none.
TEST_F(LeftJournals, AnotherUsersLaterSaveCostsTheKilledSaveNothing) {
    if (!twoUsers()) GTEST_SKIP() << "needs a second user: only root can play one";
    const auto draw = [&](long colour, long passage) {
        program.form.canvas.fillBox(0, 0, 49, 49, colour);
        program.form.passagecolors.set(1, passage);
    };
    enter("the other user's pair");
    draw(0xFF0000, 0x111111);
    save();
    const Pair others = pairOf("castle");
    ASSERT_NE(others.picture, later.picture);
    ASSERT_NE(others.picture, earlier.picture);
    int caseNumber = 0;
    forEachStart([&](const Pair& before) {
        bool whole = false;
        for (int step = 1; !whole && step < 100; ++step) {
            SCOPED_TRACE("save killed before step " + std::to_string(step));
            enter("case" + std::to_string(++caseNumber));
            ASSERT_EQ(::chmod(".", 0777), 0);
            const std::string killed = run(true, [&] {
                putPair("castle", before);
                draw(0x00FF00, 0x654321);
                return std::string(killedBeforeStep(step, [&] { save(); }) ? "whole" : "");
            });
            whole = killed == "whole";
            // The files of the save that its journal names, as they are.
            const std::string journal = leftJournal();
            std::vector<std::pair<std::string, std::string>> copies;
            if (isJournalName(journal)) {
                const std::vector<std::string> lines = linesOf(fileBytes(journal));
                for (const std::size_t line : {1, 3, 5})
                    if (!lines[line].empty() && fs::exists(lines[line]))
                        copies.emplace_back(lines[line], fileBytes(lines[line]));
            }
            ASSERT_EQ(run(false,
                          [&] {
                              draw(0xFF0000, 0x111111);
                              save();
                              return std::string(pairOf("castle") == others ? "" : "the other user's save failed");
                          }),
                      "");
            const std::string told = startsWord();
            EXPECT_EQ(pairOf("castle"), others);
            EXPECT_EQ(told.substr(0, 2), copies.empty() ? "0:" : "1:") << told;
            for (const auto& [name, bytes] : copies) {
                EXPECT_TRUE(fs::exists(name) && fileBytes(name) == bytes) << name << " went or changed";
                EXPECT_NE(told.find(name), std::string::npos) << name << " untold: " << told;
            }
            ASSERT_EQ(run(true,
                          [&] {
                              for (const auto& copy : copies) fs::remove(copy.first);
                              return std::string();
                          }),
                      "");
            EXPECT_EQ(startsWord(), "0:");
            EXPECT_EQ(pairOf("castle"), others);
            for (const auto& entry : fs::directory_iterator(".")) {
                const std::string name = entry.path().filename().string();
                EXPECT_NE(name.rfind(".tarnwick-", 0), 0u) << name << " left";
            }
        }
        EXPECT_TRUE(whole);
    });
}

}  // namespace
}  // namespace tarnwick::test
