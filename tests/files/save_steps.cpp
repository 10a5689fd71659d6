// Stands in for the C library's calls that change names, sync and read in this
// test program: the program's code calls them like any other, and they go on
// to the real ones.
#include "save_steps.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <limits>

namespace tarnwick::test {
namespace {

// While true, link() fails with EPERM after its hook and log line, and renameat2() with nonzero
// flags fails with EINVAL; neither reaches the real call.
bool linksFail = false;
// Counted down once per counted call, and the call that takes it from 1 to 0 runs the hook. After
// that it stays 0 and nothing more is counted.
int stepsLeft = 0;  // 0: not counting
bool reached = false;
std::function<void()> hook;
// While set, only a rename() whose names it accepts and whose done flag equals afterRename can run
// the hook.
std::function<bool(const std::string&, const std::string&)> chosenRename;
bool afterRename = false;
// Checked before chosenRename: while it is set, only unlink() can run the hook, and no other call
// is counted.
std::function<bool(const std::string&)> chosenUnlink;
std::string refusedName;
// Set on every name-changing call, stopped or not, so during a hook it holds the name of the call
// that stopped.
std::string source;
// Not owned, so the vector must outlive its use here.
std::vector<std::string>* steps = nullptr;
std::uint64_t bytesRead = 0;
// The largest value means no file is larger, so nothing is counted until a size is set.
std::uint64_t countedSize = std::numeric_limits<std::uint64_t>::max();

// A file of exactly countedSize bytes is not counted, and failed reads or end of file (n <= 0) add
// nothing.
void countRead(int fd, ssize_t n) {
    struct stat info {};
    if (n > 0 && ::fstat(fd, &info) == 0 && std::uint64_t(info.st_size) > countedSize) bytesRead += std::uint64_t(n);
}

void record(const std::string& step) {
    if (steps) steps->push_back(step);
}

// `done` is set for the call after a rename, where a stop after one is made.
void beforeStep(const char* from, const char* to = nullptr, bool done = false, bool unlinking = false) {
    // Each mode is disarmed before its hook runs, so it fires once. In counting mode, calls with
    // done set return early, so a successful rename counts only once.
    source = from;
    if (chosenUnlink) {
        if (!unlinking || !chosenUnlink(from)) return;
        chosenUnlink = nullptr;
    } else if (chosenRename) {
        if (!to || done != afterRename || !chosenRename(from, to)) return;
        chosenRename = nullptr;
    } else if (done || stepsLeft == 0 || --stepsLeft > 0) {
        return;
    }
    reached = true;
    // The hook is moved into a local first, so a hook that arms another stop, and so assigns hook,
    // does not replace the function object while it runs.
    const std::function<void()> run = std::move(hook);
    run();
}

template <typename Function>
Function real(const char* name) {
    // RTLD_NEXT finds the name in objects loaded after this one, which yields the C library's
    // function rather than the one defined below.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

void failLinks(bool fail) { linksFail = fail; }

void stopBeforeStep(int step, std::function<void()> atStep) {
    hook = std::move(atStep);
    reached = false;
    stepsLeft = step;
}

void stopAtRename(std::function<bool(const std::string&, const std::string&)> which, bool after,
                  std::function<void()> atStep) {
    hook = std::move(atStep);
    reached = false;
    chosenRename = std::move(which);
    afterRename = after;
}

void stopAtUnlink(std::function<bool(const std::string&)> which, std::function<void()> atStep) {
    hook = std::move(atStep);
    reached = false;
    chosenUnlink = std::move(which);
}

const std::string& stepSource() { return source; }

void failRenamesTo(const std::string& name) { refusedName = name; }

void recordSteps(std::vector<std::string>* log) { steps = log; }

void countReadsOfFilesOver(std::uint64_t size) {
    countedSize = size;
    bytesRead = 0;
}

std::uint64_t bytesCounted() { return bytesRead; }

// Disarms all three modes; reached is left as it is until the next arm clears it.
bool stepReached() {
    stepsLeft = 0;
    chosenRename = nullptr;
    chosenUnlink = nullptr;
    hook = nullptr;
    return reached;
}

}  // namespace tarnwick::test

using tarnwick::test::beforeStep;
using tarnwick::test::record;

extern "C" int link(const char* from, const char* to) {
    static const auto call = tarnwick::test::real<int (*)(const char*, const char*)>("link");
    // No target is passed, so link() counts as a step but never matches a rename matcher. The log
    // line comes after the hook, so a step that the hook ends with _exit is not logged.
    beforeStep(from);
    record(std::string("link ") + from + " " + to);
    if (!tarnwick::test::linksFail) return call(from, to);
    errno = EPERM;
    return -1;
}

extern "C" int rename(const char* from, const char* to) {
    static const auto call = tarnwick::test::real<int (*)(const char*, const char*)>("rename");
    beforeStep(from, to);
    // The refusal comes after beforeStep, so a stop at this rename still happens, but the refused
    // rename leaves no log line.
    if (!tarnwick::test::refusedName.empty() && tarnwick::test::refusedName == to) {
        errno = EIO;
        return -1;
    }
    const std::string source = from, target = to;
    record("rename " + source + " " + target);
    const int result = call(from, to);
    // Only a successful rename gets this second call, which only a matcher armed with after set
    // can take.
    if (result == 0) beforeStep(source.c_str(), target.c_str(), true);
    return result;
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    static const auto call = tarnwick::test::real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    beforeStep(from);
    record(std::string("rename ") + from + " " + to);
    // A renameat2 with zero flags always goes through.
    if (!tarnwick::test::linksFail || flags == 0) return call(fromDir, from, toDir, to, flags);
    errno = EINVAL;
    return -1;
}

extern "C" int unlink(const char* name) {
    static const auto call = tarnwick::test::real<int (*)(const char*)>("unlink");
    // The only call marked as unlinking, so the only one an unlink matcher can stop.
    beforeStep(name, nullptr, false, true);
    record(std::string("unlink ") + name);
    return call(name);
}

extern "C" int fsync(int fd) {
    static const auto call = tarnwick::test::real<int (*)(int)>("fsync");
    struct stat info {};
    // fsync of a regular file passes through without a log line.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) record("sync a directory");
    return call(fd);
}

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    static const auto call = tarnwick::test::real<ssize_t (*)(int, void*, size_t)>("read");
    const ssize_t n = call(fd, buffer, size);
    tarnwick::test::countRead(fd, n);
    return n;
}

extern "C" ssize_t pread(int fd, void* buffer, size_t size, off_t at) {
    static const auto call = tarnwick::test::real<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    const ssize_t n = call(fd, buffer, size, at);
    tarnwick::test::countRead(fd, n);
    return n;
}
