// A save killed in the middle, then files of another user under the pair's
// names, as a shared folder lets them appear: where the save had left a name
// free, and where a copy of the earlier picture stands there. The next start
// neither deletes nor replaces anything on their strength: the user's new
// files and the kept copy stay, the start says where they are, and once the
// way is clear a later start settles the save.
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

// Another user's file under `name`, readable by everyone, as `touch` or an
// editor leaves it under umask 022.
std::string othersFile(const std::string& name, const std::string& bytes) {
    writeFileBytes(name, bytes);
    ::chmod(name.c_str(), 0644);
    return std::string(statusOf(name).st_uid == ::geteuid() ? "" : "not written");
}

struct Case {
    const char* what;
    mode_t directoryBits;
    bool links;
    enum { BothFiles, PictureAlone, Nothing } before;
    // The rename the save is stopped before, and the one made to fail so that
    // the save turns back (empty: none).
    bool (*stop)(const std::string& from, const std::string& to);
    const char* refused;
    // What the other user puts under the pair's names once the save is stopped.
    std::function<std::string(const Pair& earlier)> others;
    // The user removed the kept copy by hand first.
    bool keptRemoved = false;
};

std::string twoEmptyFiles(const Pair&) { return othersFile("castle.bmp", "") + othersFile("castle.maze", ""); }

std::string twoFiles(const Pair&) {
    return othersFile("castle.bmp", "someone else's") + othersFile("castle.maze", "someone else's too");
}

std::string copyOfTheEarlierPicture(const Pair& earlier) { return othersFile("castle.bmp", earlier.picture); }

TEST_F(LeftJournals, AnotherUsersFilesCostTheUserNoCopy) {
    if (!twoUsers()) GTEST_SKIP() << "needs a second user: only root can play one";
    const auto othersSave = [&](const Pair&) {
        program.form.canvas.fillBox(0, 0, 49, 49, 0xFF0000);
        program.form.passagecolors.set(1, 0x111111);
        save();
        return std::string(pairOf("castle").picture.empty() ? "the other user's save failed" : "");
    };
    const Case cases[] = {
        {"two empty files where a first save left both names free", 01777, true, Case::Nothing, newPictureOntoName, "",
         twoEmptyFiles},
        {"two files with bytes where a first save left both names free", 01777, true, Case::Nothing,
         newPictureOntoName, "", twoFiles},
        {"another user's save where a first save left both names free", 01777, true, Case::Nothing,
         newPictureOntoName, "", othersSave},
        {"two empty files where the picture alone was set aside, without links", 01777, false, Case::PictureAlone,
         newPictureOntoName, "", twoEmptyFiles},
        {"a copy of the earlier picture where it was set aside, group folder", 02775, false, Case::BothFiles,
         newPictureOntoName, "", copyOfTheEarlierPicture},
        {"a copy of the earlier picture where it was set aside, sticky folder", 01777, false, Case::BothFiles,
         newPictureOntoName, "", copyOfTheEarlierPicture},
        {"a copy of the earlier picture where a save that turned back had set it aside", 01777, false, Case::BothFiles,
         keptPictureBack, "castle.bmp", copyOfTheEarlierPicture},
        {"a copy of the earlier picture where it was set aside and its kept copy removed, group folder", 02775, false,
         Case::BothFiles, newPictureOntoName, "", copyOfTheEarlierPicture, true},
    };
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter("case" + std::to_string(++caseNumber));
        ASSERT_EQ(::chown(".", 0, nogroup), 0);
        ASSERT_EQ(::chmod(".", c.directoryBits), 0);
        const Pair before = c.before == Case::BothFiles           ? earlier
                            : c.before == Case::PictureAlone ? Pair{earlier.picture, ""}
                                                             : Pair{};
        ASSERT_EQ(run(true,
                      [&] {
                          putPair("castle", before);
                          failLinks(!c.links);
                          failRenamesTo(c.refused);
                          return stoppedSave(
                              [&] { stopAtRename(c.stop, false, [] { ::_exit(stoppedThere); }); }, [&] { save(); });
                      }),
                  "");
        const std::string journal = leftJournal();
        ASSERT_NE(journal, "");
        const std::string text = fileBytes(journal);
        const std::vector<std::string> lines = linesOf(text);
        ASSERT_TRUE(nameIsFree("castle.bmp")) << "the save left the picture's name taken";
        if (c.keptRemoved) {
            ASSERT_EQ(run(true, [&] { return std::string(fs::remove(lines[3]) ? "" : "nothing removed"); }), "");
        }
        // The save's files: its two new ones, and the kept copy where there is one.
        std::vector<std::pair<std::string, std::string>> saves{{lines[1], later.picture}, {lines[5], later.record}};
        if (!lines[3].empty() && !c.keptRemoved) saves.emplace_back(lines[3], earlier.picture);
        for (const auto& [name, bytes] : saves) ASSERT_EQ(fileBytes(name), bytes) << name;
        ASSERT_EQ(run(false, [&] { return c.others(earlier); }), "");
        const Pair others = pairOf("castle");

        const std::string told = startsWord();
        EXPECT_EQ(pairOf("castle"), others) << "the other user's files changed";
        EXPECT_EQ(fileBytes(journal), text) << "the journal changed";
        EXPECT_EQ(told.substr(0, 3), "1: ") << told;
        for (const auto& [name, bytes] : saves) {
            EXPECT_TRUE(fs::exists(name) && fileBytes(name) == bytes) << name << " went or changed";
            EXPECT_NE(told.find(name), std::string::npos) << name << " untold: " << told;
        }

        // Once the other user's files are gone, the save settles as it would have.
        for (const char* name : {"castle.bmp", "castle.maze"})
            if (statusOf(name).st_uid == otherUser) fs::remove(name);
        start();
        EXPECT_EQ(pairOf("castle"), *c.refused ? before : later);
        EXPECT_EQ(savingTemporariesIn("."), 0);
        EXPECT_EQ(startsWord(), "0:");
    }
    failRenamesTo("");
}

// Root's own saves give a replaced file back to its owner, so that root
// cannot tell its later save by the owner: another user's files under the
// names a killed save of root's left free are still no later save of root's,
// and cost root nothing.
TEST_F(LeftJournals, ForRootTooAnotherUsersFilesAreNoLaterSave) {
    if (!twoUsers()) GTEST_SKIP() << "needs root and a second user";
    enter("root's");
    ASSERT_EQ(stoppedSave([] { stopAtRename(newPictureOntoName, false, [] { ::_exit(stoppedThere); }); },
                          [&] { save(); }),
              "");
    const std::vector<std::string> lines = linesOf(fileBytes(leftJournal()));
    ASSERT_EQ(run(false, [] { return twoFiles(Pair{}); }), "");
    const CutOffSaves told = removeLeftoverTemporaries(".");
    EXPECT_EQ(fileBytes(lines[1]), later.picture);
    EXPECT_EQ(fileBytes(lines[5]), later.record);
    EXPECT_EQ(fileBytes("castle.bmp"), "someone else's");
    EXPECT_EQ(told.unsettled.size(), 1u);
}

// Killed with the new picture placed and the new record waiting, then a
// second name for the picture: the user's own snapshot made of hard links, or
// another user's link where the file lets one be made. The picture is still
// the save's new file: the start goes forward, and the other name stays.
TEST_F(LeftJournals, APlacedFileWithASecondNameIsStillTheSaves) {
    const struct {
        const char* what;
        bool owner;
    } linkers[] = {{"the user's snapshot", true}, {"another user's link", false}};
    int caseNumber = 0;
    for (const auto& linker : linkers)
        for (const bool links : {true, false}) {
            SCOPED_TRACE(std::string(linker.what) + (links ? ", links" : ", no links"));
            if (!linker.owner && !twoUsers()) continue;
            enter("case" + std::to_string(++caseNumber));
            stopSave(links, false, newRecordOntoName);
            ASSERT_EQ(fileBytes("castle.bmp"), later.picture);
            const std::string kept = linesOf(fileBytes(leftJournal()))[3];
            fs::create_directory("snapshot");
            ::chmod("snapshot", 0777);
            ASSERT_EQ(run(linker.owner,
                          [] {
                              return std::string(::link("castle.bmp", "snapshot/castle.bmp") == 0 ? "" : "no link");
                          }),
                      "");
            start();
            EXPECT_EQ(pairOf("castle"), later);
            EXPECT_EQ(leftJournal(), "");
            EXPECT_FALSE(fs::exists(kept)) << "the kept copy stayed";
            EXPECT_EQ(savingTemporariesIn("."), 0);
            EXPECT_EQ(fileBytes("snapshot/castle.bmp"), later.picture);
        }
}

// Without hard links, killed once the picture was set aside: the kept copy
// removed by hand takes the earlier picture with it. The start puts the new
// pair in place, the only whole pair left, and says once that the earlier
// picture is gone.
TEST_F(LeftJournals, AKeptCopyRemovedByHandIsToldOnce) {
    enter("removed");
    stopSave(false, false, newPictureOntoName);
    const std::string kept = linesOf(fileBytes(leftJournal()))[3];
    ASSERT_TRUE(nameIsFree("castle.bmp"));
    ASSERT_EQ(run(true, [&] { return std::string(fs::remove(kept) ? "" : "nothing removed"); }), "");
    const std::string told = startsWord();
    EXPECT_EQ(told.substr(0, 3), "1: ") << told;
    EXPECT_NE(told.find("castle.bmp"), std::string::npos) << told;
    EXPECT_EQ(pairOf("castle"), later);
    EXPECT_EQ(savingTemporariesIn("."), 0);
    EXPECT_EQ(startsWord(), "0:");
}

}  // namespace
}  // namespace tarnwick::test
