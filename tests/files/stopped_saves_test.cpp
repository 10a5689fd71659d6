// A save replaces the drawing's pair by the journal beside it (see
// replaceTogether): these tests stop it between any two of its steps, or run
// another save or start beside it, and check that the pair under the name is
// whole after the next start.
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

}  // namespace
}  // namespace tarnwick::test
