// The fixtures of the tests that stop a save between its steps (see
// replaceTogether) and of those that hand its next start what a stopped save,
// another run or another user left: the drawing's pair before and after, and
// the journal as the tests read and damage it.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "other_users.h"
#include "save_steps.h"
#include "support/headless_program.h"

namespace tarnwick::test {

// The drawing's pair as bytes; empty strings for files that are not there.
struct Pair {
    std::string picture, record;
    bool operator==(const Pair&) const = default;
};

Pair pairOf(const std::string& name);
// Puts `pair` under the name, as the running user's files.
void putPair(const std::string& name, const Pair& pair);

// How a child that saves ends: its save whole, or stopped at the chosen step.
constexpr int savedWhole = 10, stoppedThere = 11;

// Runs `save` in a child killed before its `step`th name-changing step; true
// when the save ended before that step.
bool killedBeforeStep(int step, const std::function<void()>& save);

// Runs `save` in a child after `arm` has set where it stops (its stop ends the
// child with stoppedThere); empty when it stopped there, else why not.
std::string stoppedSave(const std::function<void()>& arm, const std::function<void()>& save);

// The start of every journal a save writes.
constexpr std::string_view journalHeading = "tarnwick replaces\n";

// The journal a stopped save left here, under a journal's name or an earlier
// version's temporary name; empty when there is none.
std::string leftJournal();

// The journal's lines: the heading, four for the picture (its temporary,
// target, kept name and contents), four for the record, then "end".
std::vector<std::string> linesOf(const std::string& text);
std::string textOf(const std::vector<std::string>& lines);

// Writes `text` over the journal through its own file: owner, bits and names stay.
void rewrite(const std::string& journal, const std::string& text);

// The journal's text up to its "end" line, ended with the check a save gives
// it: a journal so damaged still proves its text, and only what else it
// shows is tested.
std::string sealed(const std::vector<std::string>& linesToEnd);

// Every name here with what it holds (empty for anything but a regular file),
// in order.
std::vector<std::pair<std::string, std::string>> filesHere();

// The one whose save is stopped and whose next start settles it, and the
// other user of the shared directory: nobody and otherUser where the tests run
// as root, else the tests' own user for both where the case allows.
bool twoUsers();
// Runs `what` in a child as the owner or as the other user; what failed.
std::string run(bool owner, const std::function<std::string()>& what);

// What the owner's next start says of the saves cut off, as the program's
// start-up shows it: "0:" for no message, else "1: " and its text.
std::string startsWord();

// The renames a save is stopped at (see stopAtRename): a new file onto its
// name, and the kept copy of the earlier picture back onto its name.
bool newPictureOntoName(const std::string& from, const std::string& to);
bool newRecordOntoName(const std::string& from, const std::string& to);
bool keptPictureBack(const std::string& from, const std::string& to);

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

class LeftJournals : public StoppedSaves {
protected:
    // A directory of its own for each case, shared by the two users, with the
    // pattern files a save copies into the record.
    void enter(const std::string& name) {
        const std::filesystem::path directory = workDir.path() / name;
        std::filesystem::current_path(workDir.path());
        std::filesystem::create_directory(directory);
        ASSERT_EQ(::chmod(directory.c_str(), 01777), 0);
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().extension() == ".pt")
                std::filesystem::copy_file(entry.path(), directory / entry.path().filename());
        std::filesystem::current_path(directory);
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
            return stoppedSave([&] { stopAtRename(which, after, [] { ::_exit(stoppedThere); }); },
                               [&] { program.form.savedrawingfiles("castle"); });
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

}  // namespace tarnwick::test
