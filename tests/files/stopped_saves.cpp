/*
 * Fixtures for tests that fork a child to save, stop it at a chosen name change, and then read
 * what it left behind. A stop armed in the child runs a hook that ends it with stoppedThere, so
 * the exit code tells a stopped save from one that ran whole. The journal helpers find the journal
 * that was left, split it into lines, and write an edited copy back with a fresh sum line. When
 * the tests run as root, code runs as the owning user or as the other user; otherwise it runs in a
 * child as the tests' own user.
 */
#include "stopped_saves.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>

#include "files/cut_off_saves.h"
#include "platform/plain_file.h"
#include "support/mazefile_text.h"

namespace tarnwick::test {

namespace fs = std::filesystem;

// A missing file reads as an empty string, so a missing side and an empty file compare equal.
Pair pairOf(const std::string& name) {
    const auto bytes = [](const std::string& file) { return fs::exists(file) ? fileBytes(file) : std::string(); };
    return {bytes(name + ".bmp"), bytes(name + ".maze")};
}

// Both names are removed first, so a side left empty in pair ends up absent rather than keeping
// its old bytes.
void putPair(const std::string& name, const Pair& pair) {
    fs::remove(name + ".bmp");
    fs::remove(name + ".maze");
    if (!pair.picture.empty()) writeFileBytes(name + ".bmp", pair.picture);
    if (!pair.record.empty()) writeFileBytes(name + ".maze", pair.record);
}

// True only on savedWhole, when the save made fewer than step name changes: step 5 on a save of
// four changes gives true. A hook that fires exits with stoppedThere, which gives false.
bool killedBeforeStep(int step, const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        stopBeforeStep(step, [] { ::_exit(stoppedThere); });
        save();
        ::_exit(stepReached() ? stoppedThere : savedWhole);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal fails the test and also gives false.
    EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == savedWhole;
}

std::string stoppedSave(const std::function<void()>& arm, const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        arm();
        save();
        ::_exit(savedWhole);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Any other end, savedWhole or a signal, yields the message.
    return WIFEXITED(status) && WEXITSTATUS(status) == stoppedThere ? "" : "the save was not stopped";
}

std::string leftJournal() {
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        // The start is read before the name check, so every regular file here has its first bytes
        // read. The first name in directory order that passes both checks is returned.
        const std::optional<std::string> start = readRegularFileStart(name, journalHeading.size());
        if ((isJournalName(name) || isTemporaryName(name)) && start && *start == journalHeading) return name;
    }
    return {};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline and textOf adds one after every line, so text comes back
    // unchanged only when it ends in a newline.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string textOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

void rewrite(const std::string& journal, const std::string& text) {
    const int fd = ::open(journal.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size()));
    ::close(fd);
}

std::string sealed(const std::vector<std::string>& linesToEnd) {
    const std::string text = textOf(linesToEnd);
    std::uint64_t hash = 14695981039346656037ull;
    // Each byte is xored in and then multiplied, wrapping at 64 bits. The sum line is that result
    // as 16 lowercase hex digits, taken over every line including its newline.
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    char sum[32];
    std::snprintf(sum, sizeof sum, "sum %016llx\n", static_cast<unsigned long long>(hash));
    return text + sum;
}

std::vector<std::pair<std::string, std::string>> filesHere() {
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& entry : fs::directory_iterator("."))
        names.emplace_back(entry.path().filename().string(),
                           entry.is_regular_file() && !entry.is_symlink() ? fileBytes(entry.path()) : "");
    // The list is sorted by name, so two listings compare equal whatever the directory order.
    std::sort(names.begin(), names.end());
    return names;
}

bool twoUsers() { return ::geteuid() == 0; }

std::string startsWord() {
    return run(true, [] {
        const CutOffSaves told = removeLeftoverTemporaries(".");
        return told.empty() ? std::string("0:") : "1: " + cutOffSavesMessage(told);
    });
}

std::string run(bool owner, const std::function<std::string()>& what) {
    const std::optional<std::string> failed =
        twoUsers() ? asUser(owner ? nobody : otherUser, what) : inChild([] { return true; }, what);
    return failed ? *failed : "the user cannot be had";
}

bool newPictureOntoName(const std::string& from, const std::string& to) {
    return to == "castle.bmp" && isTemporaryName(from);
}
bool keptPictureBack(const std::string& from, const std::string& to) { return to == "castle.bmp" && isKeptName(from); }
bool newRecordOntoName(const std::string& from, const std::string& to) {
    return to == "castle.maze" && isTemporaryName(from);
}

}  // namespace tarnwick::test
