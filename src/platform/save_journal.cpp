#include "platform/save_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/plain_file.h"

namespace tarnwick {

namespace {

// The journal: this heading, then four lines for each file (its temporary,
// its target, the name its earlier file is set aside under, empty when there
// was none or for the last file, and what the new and the earlier file hold:
// see contentOf), then "end". A save that turned back adds "back", so that a
// later start turns back as well instead of finishing what the save had begun
// to undo. Names are without their directory: the journal lies beside them.
constexpr std::string_view heading = "tarnwick replaces\n";
constexpr std::string_view endLine = "end";
constexpr std::string_view backLine = "back";
// What an earlier file holds when the save could not read it: a link, or a
// file the user may write but not read. Empty is no earlier file at all.
constexpr std::string_view unreadLine = "unread";
constexpr std::size_t journalCap = 16 * 1024;

struct Move {
    std::string temporary;
    std::string target;
    std::string aside;
    std::string newContent, earlierContent;  // see contentOf and unreadLine
};

struct Journal {
    std::vector<Move> moves;
    bool back = false;
};

std::string contentText(std::uint64_t size, std::uint64_t hash) {
    char text[48];
    std::snprintf(text, sizeof text, "%llx.%016llx", static_cast<unsigned long long>(size),
                  static_cast<unsigned long long>(hash));
    return text;
}

// What the open file holds, as the size and a hash of its first `limit` bytes
// at most: unlike the file's number on the disk, it stays when a stick is
// mounted again. Empty when the read fails.
std::string contentOfOpen(int fd, std::uint64_t limit) {
    std::uint64_t hash = 14695981039346656037ull, size = 0;
    char buffer[65536];
    while (size < limit) {
        const ssize_t n = ::pread(fd, buffer, static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, limit - size)),
                                  static_cast<off_t>(size));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {};
        if (n == 0) break;
        size += static_cast<std::uint64_t>(n);
        for (ssize_t i = 0; i < n; ++i) hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
    }
    return contentText(size, hash);
}

// What a regular file holds; empty for anything else or no such file.
std::string contentOf(const std::string& name) {
    const FileHandle file = openRegularNoFollow(name);
    struct stat info {};
    if (!file || ::fstat(file.fd(), &info) != 0) return {};
    return contentOfOpen(file.fd(), static_cast<std::uint64_t>(info.st_size));
}

bool isHex(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

// The size a content written by contentText records; nothing for anything else.
std::optional<std::uint64_t> recordedSize(std::string_view content) {
    const std::size_t dot = content.find('.');
    if (dot == std::string_view::npos || dot > 16 || !isHex(content.substr(0, dot)) ||
        content.size() != dot + 17 || !isHex(content.substr(dot + 1)))
        return std::nullopt;
    std::uint64_t size = 0;
    for (const char c : content.substr(0, dot)) size = size * 16 + std::uint64_t(c <= '9' ? c - '0' : c - 'a' + 10);
    return size;
}

std::string lastPart(const std::string& name) { return name.substr(directoryPart(name).size()); }

// A name in the journal's own directory and nothing else.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name.find('\n') == std::string_view::npos;
}

bool isPlainTarget(const std::string& name) {
    return isPlainName(name) && !isTemporaryName(name) && !isKeptName(name) && !isJournalName(name);
}

std::string journalText(const std::vector<Move>& moves) {
    std::string text(heading);
    for (const Move& m : moves)
        text += lastPart(m.temporary) + "\n" + lastPart(m.target) + "\n" + lastPart(m.aside) + "\n" + m.newContent +
                " " + m.earlierContent + "\n";
    return text + std::string(endLine) + "\n";
}

// Nothing unless `text` is the whole of a journal this program writes: every
// name a plain one of the shape a save gives it, each name once and none the
// journal's own (`ownName`), and nothing before or after. The moves' names are
// put in `directory` ("dir/").
std::optional<Journal> readJournal(std::string_view text, const std::string& directory, const std::string& ownName) {
    if (text.size() > journalCap || !text.starts_with(heading) || !text.ends_with('\n') ||
        text.find('\0') != std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(heading.size());
    std::vector<std::string> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        lines.emplace_back(text.substr(0, end));
    Journal journal;
    std::vector<std::string> names{ownName};
    std::size_t at = 0;
    for (; at + 4 <= lines.size() && lines[at] != endLine; at += 4) {
        const std::string &temporary = lines[at], &target = lines[at + 1], &aside = lines[at + 2];
        const std::size_t space = lines[at + 3].find(' ');
        if (space == std::string::npos) return std::nullopt;
        const std::string newContent = lines[at + 3].substr(0, space), earlier = lines[at + 3].substr(space + 1);
        if (!isPlainName(temporary) || !isTemporaryName(temporary) || !isPlainTarget(target) ||
            (!aside.empty() && (!isPlainName(aside) || !isKeptName(aside))) || !recordedSize(newContent) ||
            (!earlier.empty() && earlier != unreadLine && !recordedSize(earlier)))
            return std::nullopt;
        for (const std::string& name : {temporary, target, aside}) {
            if (name.empty()) continue;
            if (std::find(names.begin(), names.end(), name) != names.end()) return std::nullopt;
            names.push_back(name);
        }
        journal.moves.push_back({directory + temporary, directory + target, aside.empty() ? "" : directory + aside,
                                 newContent, earlier});
    }
    if (journal.moves.empty() || at >= lines.size() || lines[at] != endLine) return std::nullopt;
    journal.back = at + 2 == lines.size() && lines[at + 1] == backLine;
    if (!journal.back && at + 1 != lines.size()) return std::nullopt;
    return journal;
}

// The journal's start, one byte past the most a journal holds, read through
// its open file.
std::string readStart(int fd) {
    std::string text(journalCap + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return text;
}

bool isOwn(const struct stat& info) { return info.st_uid == ::geteuid(); }

// A name as settling sees it: opened without following a link or waiting on a
// FIFO, and open only when it is a regular file the user may read.
struct Found {
    FileHandle file;
    struct stat info {};
    bool there = false;
};

Found look(const std::string& name) {
    Found found;
    if (name.empty()) return found;
    found.file = openRegularNoFollow(name);
    found.there = found.file ? ::fstat(found.file.fd(), &found.info) == 0 : ::lstat(name.c_str(), &found.info) == 0;
    return found;
}

// The size decides first: a file of another size is never read.
bool holds(const Found& found, const std::string& content) {
    const std::optional<std::uint64_t> size = recordedSize(content);
    if (!found.file || !size || static_cast<std::uint64_t>(found.info.st_size) != *size) return false;
    return contentOfOpen(found.file.fd(), *size) == content;
}

bool same(const Found& one, const Found& other) {
    return one.there && other.there && one.info.st_dev == other.info.st_dev && one.info.st_ino == other.info.st_ino;
}

// The save's new file under its temporary name: the user's, with no other
// name, holding what the journal says. Its permissions tell nothing: they
// become its target's just before its rename, where a kill may meet them.
bool waiting(const Found& temporary, const Move& m) {
    return temporary.file && isOwn(temporary.info) && temporary.info.st_nlink == 1 && holds(temporary, m.newContent);
}

// A file or link of the user's own: whatever it holds, settling removes
// nothing else but a second name that a save made of a file.
bool removable(const Found& found) {
    return found.there && (S_ISREG(found.info.st_mode) || S_ISLNK(found.info.st_mode)) && isOwn(found.info);
}

// One name, the user's: root's saves give a replaced file back to its owner.
bool usersAlone(const Found& found) {
    return found.file && (isOwn(found.info) || ::geteuid() == 0) && found.info.st_nlink == 1;
}

// The save's new file in its place.
bool placed(const Found& target, const Move& m) { return usersAlone(target) && holds(target, m.newContent); }

// An earlier file the save could not read is one that still cannot be read:
// a link, or a regular file the user may not open. A file the user can read
// under its name was put there since.
bool isEarlier(const Found& found, const Move& m) {
    if (m.earlierContent == unreadLine)
        return found.there && (S_ISLNK(found.info.st_mode) || (S_ISREG(found.info.st_mode) && !found.file));
    return holds(found, m.earlierContent);
}

// A file of the user's that is neither the save's new file nor its earlier
// one: a later save's.
bool later(const Found& target, const Move& m) {
    return usersAlone(target) && m.earlierContent != unreadLine && !holds(target, m.newContent) &&
           !holds(target, m.earlierContent);
}

struct View {
    Found temporary, target, aside;
};

View viewOf(const Move& m) { return {look(m.temporary), look(m.target), look(m.aside)}; }

// A file that holds, read and compared, what the earlier file held: a way
// back as good as the kept copy, which a copy without hard links or a restore
// makes a file of its own.
bool holdsEarlier(const Found& found, const Move& m) {
    return m.earlierContent != unreadLine && holds(found, m.earlierContent);
}

// The move can go forward: in place already (a later save may have put the
// same file there, its temporary still waiting), or its new file is waiting
// and the earlier file, if any, is kept or may still be set aside.
bool forwardReady(const Move& m, const View& v) {
    if (!waiting(v.temporary, m)) return placed(v.target, m);
    if (m.aside.empty()) return m.earlierContent.empty() ? !v.target.there || placed(v.target, m)
                                                        : isEarlier(v.target, m) || placed(v.target, m);
    if (isEarlier(v.aside, m))
        return !v.target.there || same(v.aside, v.target) || holdsEarlier(v.target, m) || placed(v.target, m);
    // Only an earlier file is set aside: with its kept copy gone, a new file in
    // place would be taken for it.
    return !v.aside.there && isEarlier(v.target, m);
}

// The earlier file can be under its name again, with nothing but the save's
// own new file in its way, or is there already as a file of its own.
bool backReady(const Move& m, const View& v) {
    if (!m.aside.empty() && isEarlier(v.aside, m))
        return !v.target.there || same(v.aside, v.target) || placed(v.target, m) || holdsEarlier(v.target, m);
    if (m.earlierContent.empty()) return !v.target.there || placed(v.target, m);
    return isEarlier(v.target, m);
}

// The earlier file is under its name again (a second name for it, or a copy
// of it, may stay), or the save's new file is all that is in its way where
// there was none.
bool backDone(const Move& m, const View& v) {
    if (!m.aside.empty() && isEarlier(v.aside, m)) return same(v.aside, v.target) || holdsEarlier(v.target, m);
    return backReady(m, v);
}

template <typename Ready>
bool allReady(const std::vector<Move>& moves, const Ready& ready) {
    return std::all_of(moves.begin(), moves.end(), [&](const Move& m) { return ready(m, viewOf(m)); });
}

// Puts the waiting new file in place, its earlier one set aside first. Its
// permissions come last, just before it takes the name: until then it is the
// owner's alone. Its bytes reached the disk before the journal did.
bool stepForward(const Move& m) {
    const View v = viewOf(m);
    if (!waiting(v.temporary, m)) return placed(v.target, m);
    if (!m.aside.empty() && !v.aside.there && v.target.there && !linkOrMoveToFreeName(m.target, m.aside))
        return false;
    const std::string& earlier = !m.aside.empty() && nameIsFree(m.target) ? m.aside : m.target;
    const int fd = v.temporary.file.fd();
    if (readyToReplace(fd, earlier, Flush::No) && replaceName(m.temporary, m.target)) return true;
    // Not moved: the owner's alone again, as a waiting file is.
    (void)::fchown(fd, ::geteuid(), ::getegid());
    (void)::fchmod(fd, 0600);
    return false;
}

// The names reach the disk before the journal goes: without it a power cut
// could bring back names the journal no longer settles. Where they cannot,
// the journal stays for the next start, which finds its work done.
void dropJournal(const std::string& journalName) {
    if (syncDirectory(directoryPart(journalName))) removeFile(journalName);
}

void markBack(const std::string& journalName) {
    FileHandle journal(::open(journalName.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const std::string line = std::string(backLine) + "\n";
    if (journal && writeAll(journal.fd(), line.data(), line.size())) (void)::fsync(journal.fd());
}

// Each earlier file that can be is put back under its name; only when all are
// do the save's new files, the second names and the journal go. True then.
bool stepBack(const std::vector<Move>& moves, const std::string& journalName) {
    for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
        const View v = viewOf(*m);
        if (!m->aside.empty() && isEarlier(v.aside, *m) && !same(v.aside, v.target) &&
            (!v.target.there || placed(v.target, *m)))
            renameFile(m->aside, m->target);
    }
    if (!allReady(moves, backDone)) return false;
    for (const Move& m : moves) {
        const View v = viewOf(m);
        if (!m.aside.empty() &&
            (same(v.aside, v.target) || (removable(v.aside) && isEarlier(v.aside, m) && holdsEarlier(v.target, m))))
            removeFile(m.aside);
        if (m.earlierContent.empty() && placed(v.target, m) && removable(v.target)) removeFile(m.target);
        if (waiting(v.temporary, m)) removeFile(m.temporary);
    }
    dropJournal(journalName);
    return true;
}

// A later save of the same names came after the save: one of its names holds
// a file of the user's that is neither the save's new file nor the earlier
// one, and each of the others the earlier or the new file, which the later
// save may have written the same. A save that turned back never had all its
// new files in place: where they all are, a later save wrote them the same.
bool overtaken(const Journal& journal) {
    const std::vector<Move>& moves = journal.moves;
    const auto inPlace = [](const Move& m) { return placed(look(m.target), m); };
    if (journal.back && std::all_of(moves.begin(), moves.end(), inPlace)) return true;
    bool seen = false;
    for (const Move& m : moves) {
        const Found target = look(m.target);
        const bool isLater = later(target, m);
        if (!isLater && !isEarlier(target, m) && !placed(target, m)) return false;
        seen = seen || isLater;
    }
    return seen;
}

// A later save of another user: every name holds a file of that one user's,
// with one name, as such a save leaves them. Another user's file under one
// name only is not a save's, and stands in the way.
bool overtakenByAnother(const std::vector<Move>& moves) {
    std::optional<uid_t> saver;
    for (const Move& m : moves) {
        const Found target = look(m.target);
        if (!target.there || !S_ISREG(target.info.st_mode) || target.info.st_nlink != 1 || isOwn(target.info) ||
            (saver && *saver != target.info.st_uid))
            return false;
        saver = target.info.st_uid;
    }
    return true;
}

// Who settles: the save itself, which turns back when a step fails and says
// so, or a later start, which must not undo a pair it merely could not move.
// The save holds its earlier files open from before they were set aside, which
// proves a kept copy its own even where it is another user's file.
struct Settler {
    bool start;
    const std::vector<FileHandle>& earlier;
};

// The copy the save set aside, there still: the user's own, or one the save holds.
bool keptCopy(const Found& aside, const Move& m, const Settler& settler) {
    const auto heldBySave = [&](const FileHandle& h) {
        struct stat held {};
        return ::fstat(h.fd(), &held) == 0 && held.st_dev == aside.info.st_dev && held.st_ino == aside.info.st_ino;
    };
    return isEarlier(aside, m) &&
           (removable(aside) || std::any_of(settler.earlier.begin(), settler.earlier.end(), heldBySave));
}

// What is left of an overtaken save goes: its waiting files and the copies it
// set aside of files the later save replaced since, the user's own only.
void abandon(const std::vector<Move>& moves, const std::string& journalName, const Settler& settler) {
    for (const Move& m : moves) {
        const View v = viewOf(m);
        if (waiting(v.temporary, m)) removeFile(m.temporary);
        if (!m.aside.empty() && (same(v.aside, v.target) || keptCopy(v.aside, m, settler))) removeFile(m.aside);
    }
    dropJournal(journalName);
}

// A start marks a journal "back" only where it can then move names: in a
// directory it may not change, it leaves the journal as it found it.
bool mayChangeNames(const std::string& journalName) {
    const std::string directory = directoryPart(journalName);
    const char* const path = directory.empty() ? "." : directory.c_str();
    return ::faccessat(AT_FDCWD, path, W_OK | X_OK, AT_EACCESS) == 0;
}

enum class Outcome { Forward, Back, Kept };

// Forward where every file can go forward; else, for a journal a later save
// overtook, what is left of it goes and the later pair stays; else back where
// every file can go back, whatever the journal says. Anything else keeps the
// journal and all it names for a later start.
Outcome settle(const Journal& journal, const std::string& journalName, const Settler& settler) {
    if (!journal.back && allReady(journal.moves, forwardReady)) {
        if (std::all_of(journal.moves.begin(), journal.moves.end(), stepForward)) {
            for (const Move& m : journal.moves) {
                const Found aside = look(m.aside);
                if (!m.aside.empty() && keptCopy(aside, m, settler)) removeFile(m.aside);
            }
            dropJournal(journalName);
            return Outcome::Forward;
        }
        if (settler.start && allReady(journal.moves, forwardReady)) return Outcome::Kept;
        markBack(journalName);
        return stepBack(journal.moves, journalName) ? Outcome::Back : Outcome::Kept;
    }
    if (overtaken(journal) || overtakenByAnother(journal.moves)) {
        abandon(journal.moves, journalName, settler);
        return Outcome::Back;
    }
    if (!allReady(journal.moves, backReady)) return Outcome::Kept;
    if (!journal.back) {
        if (settler.start && !mayChangeNames(journalName)) return Outcome::Kept;
        markBack(journalName);
    }
    return stepBack(journal.moves, journalName) ? Outcome::Back : Outcome::Kept;
}

// A regular file with the name is locked; a link needs no lock, since nothing
// removes a link, and a temporary that is not the user's is none of the
// save's. A hard link may make two names one file, held once. False when
// another run holds the file.
bool lockIfThere(const std::string& name, std::vector<FileHandle>& held, bool usersOnly) {
    struct stat info {};
    if (name.empty() || ::lstat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return true;
    if (usersOnly && !isOwn(info)) return true;
    for (const FileHandle& h : held) {
        struct stat other {};
        if (::fstat(h.fd(), &other) == 0 && other.st_dev == info.st_dev && other.st_ino == info.st_ino) return true;
    }
    FileHandle lock = lockByName(name);
    if (!lock) return false;
    held.push_back(std::move(lock));
    return true;
}

// A left journal is settled only with every file it names held, as its save
// held them. True when it is settled, whichever way.
bool settleLeft(const Journal& journal, const std::string& journalName) {
    std::vector<FileHandle> held;
    for (const Move& m : journal.moves)
        if (!lockIfThere(m.temporary, held, true) || !lockIfThere(m.aside, held, false) ||
            !lockIfThere(m.target, held, false))
            return false;
    const std::vector<FileHandle> none;
    return settle(journal, journalName, Settler{true, none}) != Outcome::Kept;
}

void spare(std::set<std::string>& needed, const std::string& journalName, const Journal& journal) {
    needed.insert(journalName);
    for (const Move& m : journal.moves) {
        needed.insert(m.temporary);
        if (!m.aside.empty()) needed.insert(m.aside);
    }
}

// Whose object under a journal's or a kept copy's name may be the user's
// save's: the user's own, or root's, which a restore from a backup leaves.
// Another user's object there (which in a sticky directory the user cannot
// remove) shows that user's saves only.
bool showsUsersSave(const struct stat& info) { return isOwn(info) || info.st_uid == 0; }

// The names a journal's text still gives, however damaged below its heading,
// of the files its save replaced: first the one just before `kept`, the name
// a save sets that file aside under, then every other in the journal's order.
std::vector<std::string> targetsTold(std::string_view text, const std::string& kept) {
    if (!text.starts_with(heading)) return {};
    text.remove_prefix(heading.size());
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    const auto isTarget = [](const std::string& line) {
        return isPlainTarget(line) && line != endLine && line != backLine;
    };
    std::vector<std::string> targets;
    for (std::size_t at = 1; at < lines.size(); ++at)
        if (lines[at] == kept && isTarget(lines[at - 1])) targets.push_back(lines[at - 1]);
    for (const std::string& line : lines)
        if (isTarget(line)) targets.push_back(line);
    return targets;
}

// The name the kept copy `kept` was set aside from, as the journals that
// cannot be trusted still tell it: the one that names the kept copy, else,
// where it is the only kept copy and the journal the only one, that journal.
// Only a name something in the directory has; empty where none tells one.
std::string setAsideFrom(const std::string& kept, const std::vector<std::string>& texts, bool alone,
                         const std::string& prefix) {
    const auto namesKept = [&](const std::string& text) {
        return text.find("\n" + kept + "\n") != std::string::npos;
    };
    const auto teller = std::find_if(texts.begin(), texts.end(), namesKept);
    if (teller == texts.end() && !(alone && texts.size() == 1)) return {};
    for (const std::string& target : targetsTold(teller == texts.end() ? texts.front() : *teller, kept))
        if (!nameIsFree(prefix + target)) return target;
    return {};
}

// A journal the user's saves wrote: a regular file of the user's alone, with
// one name and owner-only.
bool provablyOwn(const struct stat& info) {
    return S_ISREG(info.st_mode) && isOwn(info) && info.st_nlink == 1 && (info.st_mode & 07777) == 0600;
}

}  // namespace

bool replaceTogether(const std::vector<Replacement>& replacements) {
    const auto giveUp = [&] {
        for (const Replacement& r : replacements) removeFile(r.temporary);
        return false;
    };
    if (replacements.empty()) return true;
    const std::string directory = directoryPart(replacements.front().target);
    std::vector<Move> moves;
    std::vector<FileHandle> earlier;
    for (const Replacement& r : replacements) {
        if (directoryPart(r.temporary) != directory || directoryPart(r.target) != directory ||
            !isTemporaryName(r.temporary) || !isPlainTarget(lastPart(r.target)) || existsAsNonRegular(r.target))
            return giveUp();
        const bool present = !nameIsFree(r.target);
        Move m{r.temporary, r.target, "", contentOf(r.temporary), present ? contentOf(r.target) : ""};
        if (m.newContent.empty()) return giveUp();
        if (present && m.earlierContent.empty()) m.earlierContent = unreadLine;
        if (&r != &replacements.back() && present) {
            m.aside = freeKeptName(r.target);
            if (m.aside.empty() || !lockIfThere(r.target, earlier, false)) return giveUp();
        }
        moves.push_back(std::move(m));
    }
    // Written whole under a temporary name, then given its own: nothing but a
    // whole journal ever has a journal's name. It and its name are on the disk
    // before any other name changes, as the files it names are.
    std::string written;
    FileHandle journal = createTemporaryBeside(replacements.front().target, written);
    if (!journal) return giveUp();
    const std::string text = journalText(moves);
    const std::string journalName = freeJournalName(replacements.front().target);
    if (!writeAll(journal.fd(), text.data(), text.size()) || ::fsync(journal.fd()) != 0 || journalName.empty() ||
        !moveToFreeName(written, journalName)) {
        removeFile(written);
        return giveUp();
    }
    if (!syncDirectory(directory)) {
        removeFile(journalName);
        return giveUp();
    }
    return settle(Journal{moves, false}, journalName, Settler{false, earlier}) == Outcome::Forward;
}

LeftSaves settleLeftSaves(const std::string& directory, const std::vector<std::string>& names) {
    LeftSaves left;
    std::set<std::string> named;
    std::vector<std::string> temporaries, kept, untrusted;
    bool spareAll = false;
    const std::string prefix = directory + "/";
    for (const std::string& name : names) {
        if (isKeptName(name)) kept.push_back(name);
        if (isTemporaryName(name)) temporaries.push_back(name);
        if (!isTemporaryName(name) && !isJournalName(name)) continue;
        // Anything under a journal's name is a save's journal, whatever it holds.
        const bool journalNamed = isJournalName(name);
        // Read without the lock where a live run holds it, so that its journal spares its files too.
        const FileHandle lock = lockLeftover(name);
        const FileHandle file = lock ? FileHandle{} : openRegularNoFollow(name);
        const int fd = lock ? lock.fd() : file.fd();
        struct stat info {};
        const bool opened = fd >= 0 && ::fstat(fd, &info) == 0;
        if (!opened && ::lstat(name.c_str(), &info) != 0) {
            spareAll = spareAll || journalNamed;
            continue;
        }
        if (!opened || !isOwn(info)) {
            if (journalNamed && showsUsersSave(info)) {
                spareAll = true;
                if (opened) untrusted.push_back(readStart(fd));
            }
            continue;
        }
        std::string text = readStart(fd);
        // An earlier version's journal shared the temporaries' name: without its
        // heading, such a file is a leftover like any other.
        if (!journalNamed && text.find(heading) == std::string::npos) continue;
        const std::optional<Journal> journal =
            provablyOwn(info) ? readJournal(text, prefix, lastPart(name)) : std::nullopt;
        // One that cannot be read, or might not be a save's, could name any of
        // them: it and they stay.
        if (!journal) {
            spareAll = true;
            untrusted.push_back(std::move(text));
            continue;
        }
        for (const Move& m : journal->moves) named.insert(m.aside);
        if (!lock || !settleLeft(*journal, name)) spare(left.needed, name, *journal);
    }
    // A copy set aside that no journal names shows a save cut off whose journal
    // is lost or damaged: any temporary may be that save's new file.
    std::vector<std::string> unnamed;
    for (const std::string& name : kept) {
        struct stat info {};
        if (named.count(name) || ::lstat(name.c_str(), &info) != 0 || !showsUsersSave(info)) continue;
        spareAll = true;
        // With a second name, the earlier file is still under one.
        if (S_ISREG(info.st_mode) && info.st_nlink == 1) unnamed.push_back(lastPart(name));
    }
    for (const std::string& name : unnamed)
        left.hidden.push_back({setAsideFrom(name, untrusted, unnamed.size() == 1, prefix), name});
    if (spareAll) left.needed.insert(temporaries.begin(), temporaries.end());
    return left;
}

}  // namespace tarnwick
