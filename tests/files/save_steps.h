#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarnwick::test {

// Stand in for the C library's link() and renameat2() in this test program:
// while set, link() fails as on a file system without hard links (FAT, exFAT)
// and renameat2() cannot refuse a taken name, as on some FUSE mounts.
void failLinks(bool fail);

// Counts the calls that change a name (link, rename, renameat2, unlink) from
// now on, and before the `step`th (from 1) calls `atStep` in its place: a
// kill there (_exit) or another run's start. The step is then taken, unless
// `atStep` did not return; calls from then on are not counted.
void stopBeforeStep(int step, std::function<void()> atStep);

// At the first rename() whose names `which` accepts, calls `atStep` as
// stopBeforeStep does: before it, or just after it where `after` is set.
void stopAtRename(std::function<bool(const std::string& from, const std::string& to)> which, bool after,
                  std::function<void()> atStep);

// At the first unlink() of a name `which` accepts, calls `atStep` before it.
void stopAtUnlink(std::function<bool(const std::string& name)> which, std::function<void()> atStep);

// The name the step being taken moves or removes.
const std::string& stepSource();

// Stops counting; true when the step was reached.
bool stepReached();

// While set, a rename() onto `name` fails (EIO) as a file system may refuse one.
void failRenamesTo(const std::string& name);

// While set, each call that changes a name or brings a directory to the disk
// adds a line to `log`: "link FROM TO", "rename FROM TO" (renameat2 too),
// "unlink NAME" or "sync a directory". Null stops it.
void recordSteps(std::vector<std::string>* log);

// Counts from now on the bytes that read() and pread() give this process from
// files larger than `size`.
void countReadsOfFilesOver(std::uint64_t size);
std::uint64_t bytesCounted();

}  // namespace tarnwick::test
