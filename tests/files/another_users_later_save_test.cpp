// A save killed at any step, then a save of the same name by another user
// before the first user's next start: in a group directory, where each may
// replace the other's files, the later pair is the other user's alone.
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "save_steps.h"
#include "stopped_saves.h"

namespace tarnwick::test {
namespace {

// The killed save's user's next start leaves the other user's pair as it is,
// and nothing of the killed save stays: its new files and the copy it set
// aside of the earlier picture go, with hard links or without, over an
// earlier pair or none.
TEST_F(LeftJournals, AKilledSaveThatAnotherUsersSaveOvertookLeavesNothing) {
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
            ASSERT_EQ(run(false,
                          [&] {
                              draw(0xFF0000, 0x111111);
                              save();
                              return std::string(pairOf("castle") == others ? "" : "the other user's save failed");
                          }),
                      "");
            start();
            EXPECT_EQ(pairOf("castle"), others);
            EXPECT_EQ(savingTemporariesIn("."), 0);
        }
        EXPECT_TRUE(whole);
    });
}

}  // namespace
}  // namespace tarnwick::test
