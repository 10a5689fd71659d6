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
// see contentOf), then "end", then "sum " and a hash of everything before it:
// a damaged byte may turn a name into another valid one, which nothing else
// would show. A save that turned back adds "back", so that a later start
// turns back as well instead of finishing what the save had begun to undo.
// Names are without their directory: the journal lies beside them.
constexpr std::string_view heading = "tarnwick replaces\n";
constexpr std::string_view endLine = "end";
constexpr std::string_view sumPrefix = "sum ";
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

constexpr std::uint64_t hashStart = 14695981039346656037ull;

std::uint64_t hashOn(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// What the open file holds, as the size and a hash of its first `limit` bytes
// at most: unlike the file's number on the disk, it stays when a stick is
// mounted again. Empty when the read fails.
std::string contentOfOpen(int fd, std::uint64_t limit) {
    std::uint64_t hash = hashStart, size = 0;
    char buffer[65536];
    while (size < limit) {
        const ssize_t n = ::pread(fd, buffer, static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, limit - size)),
                                  static_cast<off_t>(size));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {};
        if (n == 0) break;
        size += static_cast<std::uint64_t>(n);
        hash = hashOn(hash, std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    return contentText(size, hash);
}

// The line that ends a journal's own text: a check of everything before it.
std::string sumLine(std::string_view text) {
    char line[32];
    std::snprintf(line, sizeof line, "%.*s%016llx", static_cast<int>(sumPrefix.size()), sumPrefix.data(),
                  static_cast<unsigned long long>(hashOn(hashStart, text)));
    return line;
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
    text += std::string(endLine) + "\n";
    return text + sumLine(text) + "\n";
}

// Nothing unless `text` is the whole of a journal this program writes: its
// text matching its check, every name a plain one of the shape a save gives
// it, each name once and none the journal's own (`ownName`), and nothing
// before or after. The moves' names are put in `directory` ("dir/").
std::optional<Journal> readJournal(std::string_view text, const std::string& directory, const std::string& ownName) {
    if (text.size() > journalCap || !text.starts_with(heading) || !text.ends_with('\n') ||
        text.find('\0') != std::string_view::npos)
        return std::nullopt;
    // The check line follows "end"; only "back" may follow it.
    const std::size_t checked = text.find("\n" + std::string(endLine) + "\n" + std::string(sumPrefix));
    if (checked == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(0, checked + endLine.size() + 2);
    const std::string sum = sumLine(body) + "\n";
    const std::string_view rest = text.substr(body.size());
    const bool back = rest.size() != sum.size();
    if (!rest.starts_with(sum) || (back && rest.substr(sum.size()) != std::string(backLine) + "\n"))
        return std::nullopt;
    text = body;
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
    if (journal.moves.empty() || at + 1 != lines.size() || lines[at] != endLine) return std::nullopt;
    journal.back = back;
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

// Whose object under a name of the save's may be the user's: the user's own,
// or root's, which a restore from a backup leaves. Another user's object there
// (which in a sticky directory the user cannot remove) shows that user's
// doings only, and is never a reason to delete or replace anything.
bool showsUsersSave(const struct stat& info) { return isOwn(info) || info.st_uid == 0; }

bool sameInode(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Who settles: the save itself, which turns back when a step fails and says
// so, or a later start, which must not undo a pair it merely could not move.
// The save holds its earlier files open from before it set them aside, which
// proves them its own even where they are another user's files.
struct Settler {
    bool start;
    const std::vector<FileHandle>& earlier;

    bool holds(const struct stat& info) const {
        return std::any_of(earlier.begin(), earlier.end(), [&](const FileHandle& h) {
            struct stat held {};
            return ::fstat(h.fd(), &held) == 0 && sameInode(held, info);
        });
    }
};

// A name as settling sees it: opened without following a link or waiting on a
// FIFO, and open only when it is a regular file the user may read. `vouched`:
// it may be the save's earlier file, being the user's own, root's, or one the
// save holds.
struct Found {
    FileHandle file;
    struct stat info {};
    bool there = false;
    bool vouched = false;
};

Found look(const std::string& name, const Settler& settler) {
    Found found;
    if (name.empty()) return found;
    found.file = openRegularNoFollow(name);
    found.there = found.file ? ::fstat(found.file.fd(), &found.info) == 0 : ::lstat(name.c_str(), &found.info) == 0;
    found.vouched = found.there && (showsUsersSave(found.info) || settler.holds(found.info));
    return found;
}

// The size decides first: a file of another size is never read.
bool holds(const Found& found, const std::string& content) {
    const std::optional<std::uint64_t> size = recordedSize(content);
    if (!found.file || !size || static_cast<std::uint64_t>(found.info.st_size) != *size) return false;
    return contentOfOpen(found.file.fd(), *size) == content;
}

bool same(const Found& one, const Found& other) { return one.there && other.there && sameInode(one.info, other.info); }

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

// A regular file of the user's: root's saves give a replaced file back to its
// owner. Its owner and what it holds tell what a file in place is, never its
// count of names: a second one (a snapshot made of hard links, say) leaves it
// what it was.
bool usersOwn(const Found& found) { return found.file && (isOwn(found.info) || ::geteuid() == 0); }

// The save's new file in its place.
bool placed(const Found& target, const Move& m) { return usersOwn(target) && holds(target, m.newContent); }

// The earlier file, vouched for. One the save could not read is one that still
// cannot be read: a link, or a regular file the user may not open. A file the
// user can read under its name was put there since.
bool isEarlier(const Found& found, const Move& m) {
    if (!found.vouched) return false;
    if (m.earlierContent == unreadLine)
        return S_ISLNK(found.info.st_mode) || (S_ISREG(found.info.st_mode) && !found.file);
    return holds(found, m.earlierContent);
}

// A file of the user's own that is neither the save's new file nor its
// earlier one: a later save's. Even for root, another user's file is none:
// it is never a reason to give up the save's files.
bool later(const Found& target, const Move& m) {
    return target.file && isOwn(target.info) && m.earlierContent != unreadLine && !holds(target, m.newContent) &&
           !holds(target, m.earlierContent);
}

struct View {
    Found temporary, target, aside;
};

View viewOf(const Move& m, const Settler& settler) {
    return {look(m.temporary, settler), look(m.target, settler), look(m.aside, settler)};
}

// A file that holds, read and compared, what the earlier file held, vouched
// for as the earlier file is: a way back as good as the kept copy, which a
// copy without hard links or a restore makes a file of its own.
bool holdsEarlier(const Found& found, const Move& m) {
    return found.vouched && m.earlierContent != unreadLine && holds(found, m.earlierContent);
}

// An earlier file that the save set aside and that nothing has now, under
// either name: without hard links, its kept copy removed by hand.
bool earlierGone(const Move& m, const View& v) { return !m.aside.empty() && !v.aside.there && !v.target.there; }

// The move can go forward: in place already (a later save may have put the
// same file there, its temporary still waiting), or its new file is waiting
// and the earlier file, if any, is kept, may still be set aside, or is gone
// from both names, where only the new file can fill its name.
bool forwardReady(const Move& m, const View& v) {
    if (!waiting(v.temporary, m)) return placed(v.target, m);
    if (m.aside.empty()) return m.earlierContent.empty() ? !v.target.there || placed(v.target, m)
                                                        : isEarlier(v.target, m) || placed(v.target, m);
    if (isEarlier(v.aside, m))
        return !v.target.there || same(v.aside, v.target) || holdsEarlier(v.target, m) || placed(v.target, m);
    // Only an earlier file is set aside: with its kept copy gone, a new file in
    // place would be taken for it.
    return !v.aside.there && (isEarlier(v.target, m) || !v.target.there);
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
bool allReady(const std::vector<Move>& moves, const Ready& ready, const Settler& settler) {
    return std::all_of(moves.begin(), moves.end(), [&](const Move& m) { return ready(m, viewOf(m, settler)); });
}

// Puts the waiting new file in place, its earlier one set aside first. Its
// permissions come last, just before it takes the name: until then it is the
// owner's alone. Its bytes reached the disk before the journal did.
bool stepForward(const Move& m, const Settler& settler) {
    const View v = viewOf(m, settler);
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
bool stepBack(const std::vector<Move>& moves, const std::string& journalName, const Settler& settler) {
    for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
        const View v = viewOf(*m, settler);
        if (!m->aside.empty() && isEarlier(v.aside, *m) && !same(v.aside, v.target) &&
            (!v.target.there || placed(v.target, *m)))
            renameFile(m->aside, m->target);
    }
    if (!allReady(moves, backDone, settler)) return false;
    for (const Move& m : moves) {
        const View v = viewOf(m, settler);
        if (!m.aside.empty() &&
            (same(v.aside, v.target) || (removable(v.aside) && isEarlier(v.aside, m) && holdsEarlier(v.target, m))))
            removeFile(m.aside);
        if (m.earlierContent.empty() && placed(v.target, m) && removable(v.target)) removeFile(m.target);
        if (waiting(v.temporary, m)) removeFile(m.temporary);
    }
    dropJournal(journalName);
    return true;
}

// A later save of the same names, the user's own, came after the save: one of
// its names holds a file of the user's that is neither the save's new file nor
// the earlier one, and each of the others the earlier or the new file, which
// the later save may have written the same. A save that turned back never had
// all its new files in place: where they all are, a later save wrote them the
// same. Another user's file is never taken for a later save: the user's own
// pair alone takes the place of the save's files.
bool overtaken(const Journal& journal, const Settler& settler) {
    const std::vector<Move>& moves = journal.moves;
    const auto inPlace = [&](const Move& m) { return placed(look(m.target, settler), m); };
    if (journal.back && std::all_of(moves.begin(), moves.end(), inPlace)) return true;
    bool seen = false;
    for (const Move& m : moves) {
        const Found target = look(m.target, settler);
        const bool isLater = later(target, m);
        if (!isLater && !isEarlier(target, m) && !placed(target, m)) return false;
        seen = seen || isLater;
    }
    return seen;
}

// The copy the save set aside, there still: the user's own, or one the save holds.
bool keptCopy(const Found& aside, const Move& m, const Settler& settler) {
    return isEarlier(aside, m) && (removable(aside) || settler.holds(aside.info));
}

// What is left of an overtaken save goes: its waiting files and the copies it
// set aside of files the later save replaced since, the user's own only.
void abandon(const std::vector<Move>& moves, const std::string& journalName, const Settler& settler) {
    for (const Move& m : moves) {
        const View v = viewOf(m, settler);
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
// of the user's overtook, what is left of it goes and the later pair stays;
// else back where every file can go back, whatever the journal says. Anything
// else keeps the journal and all it names for a later start.
Outcome settle(const Journal& journal, const std::string& journalName, const Settler& settler) {
    if (!journal.back && allReady(journal.moves, forwardReady, settler)) {
        if (std::all_of(journal.moves.begin(), journal.moves.end(),
                        [&](const Move& m) { return stepForward(m, settler); })) {
            for (const Move& m : journal.moves) {
                const Found aside = look(m.aside, settler);
                if (!m.aside.empty() && keptCopy(aside, m, settler)) removeFile(m.aside);
            }
            dropJournal(journalName);
            return Outcome::Forward;
        }
        if (settler.start && allReady(journal.moves, forwardReady, settler)) return Outcome::Kept;
        markBack(journalName);
        return stepBack(journal.moves, journalName, settler) ? Outcome::Back : Outcome::Kept;
    }
    if (overtaken(journal, settler)) {
        abandon(journal.moves, journalName, settler);
        return Outcome::Back;
    }
    if (!allReady(journal.moves, backReady, settler)) return Outcome::Kept;
    if (!journal.back) {
        if (settler.start && !mayChangeNames(journalName)) return Outcome::Kept;
        markBack(journalName);
    }
    return stepBack(journal.moves, journalName, settler) ? Outcome::Back : Outcome::Kept;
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
        if (::fstat(h.fd(), &other) == 0 && sameInode(other, info)) return true;
    }
    FileHandle lock = lockByName(name);
    if (!lock) return false;
    held.push_back(std::move(lock));
    return true;
}

// What a journal the start could not settle leaves of its save, the user's
// own or root's: its new files, waiting or not, and the copies it set aside.
std::vector<LeftFile> leftOf(const Journal& journal, const Settler& settler) {
    std::vector<LeftFile> left;
    for (const Move& m : journal.moves) {
        if (look(m.temporary, settler).vouched) left.push_back({lastPart(m.target), lastPart(m.temporary), false});
        if (look(m.aside, settler).vouched) left.push_back({lastPart(m.target), lastPart(m.aside), true});
    }
    return left;
}

// A left journal is settled only with every file it names held, as its save
// held them; false where another run holds one. Where it cannot be settled,
// the journal and all it names stay and the user is told where they are,
// unless nothing of its save is left: the journal alone then goes. Either way
// an earlier file set aside that nothing holds any more is told once, as the
// journal goes.
bool settleLeft(const Journal& journal, const std::string& journalName, CutOffSaves& told) {
    std::vector<FileHandle> held;
    for (const Move& m : journal.moves)
        if (!lockIfThere(m.temporary, held, true) || !lockIfThere(m.aside, held, false) ||
            !lockIfThere(m.target, held, false))
            return false;
    const std::vector<FileHandle> none;
    const Settler settler{true, none};
    std::vector<std::string> gone;
    for (const Move& m : journal.moves)
        if (earlierGone(m, viewOf(m, settler))) gone.push_back(lastPart(m.target));
    if (settle(journal, journalName, settler) != Outcome::Kept) {
        told.lost.insert(told.lost.end(), gone.begin(), gone.end());
        return true;
    }
    if (std::vector<LeftFile> left = leftOf(journal, settler); !left.empty()) {
        told.unsettled.push_back(std::move(left));
        return false;
    }
    if (!mayChangeNames(journalName)) return false;
    told.lost.insert(told.lost.end(), gone.begin(), gone.end());
    dropJournal(journalName);
    return true;
}

void spare(std::set<std::string>& needed, const std::string& journalName, const Journal& journal) {
    needed.insert(journalName);
    for (const Move& m : journal.moves) {
        needed.insert(m.temporary);
        if (!m.aside.empty()) needed.insert(m.aside);
    }
}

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
        return isPlainTarget(line) && line != endLine && line != backLine && !line.starts_with(sumPrefix);
    };
    std::vector<std::string> targets;
    for (std::size_t at = 1; at < lines.size(); ++at)
        if (lines[at] == kept && isTarget(lines[at - 1])) targets.push_back(lines[at - 1]);
    for (const std::string& line : lines)
        if (isTarget(line)) targets.push_back(line);
    return targets;
}

// The text of the journal that tells where the kept copy `kept` was set aside
// from, among those that cannot be trusted: the one that names the kept copy,
// else, where it is the only kept copy and the journal the only one, that
// journal. Null where none does.
const std::string* tellerOf(const std::string& kept, const std::vector<std::string>& texts, bool alone) {
    const auto teller = std::find_if(texts.begin(), texts.end(), [&](const std::string& text) {
        return text.find("\n" + kept + "\n") != std::string::npos;
    });
    if (teller != texts.end()) return &*teller;
    return alone && texts.size() == 1 ? &texts.front() : nullptr;
}

// Whether a file of the user's own or root's among `names` holds the bytes of
// the kept copy `kept`: only one that does not brings the user something the
// drawing lacks. Files of another size are not read; a copy the user cannot
// read is taken to hold bytes of its own.
bool heldUnderNames(const std::string& kept, const std::vector<std::string>& names) {
    const FileHandle copy = openRegularNoFollow(kept);
    struct stat copyInfo {};
    if (!copy || ::fstat(copy.fd(), &copyInfo) != 0) return false;
    const std::string content = contentOfOpen(copy.fd(), static_cast<std::uint64_t>(copyInfo.st_size));
    return !content.empty() && std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        const FileHandle file = openRegularNoFollow(name);
        struct stat info {};
        if (!file || ::fstat(file.fd(), &info) != 0 || !showsUsersSave(info) || info.st_size != copyInfo.st_size)
            return false;
        return sameInode(info, copyInfo) ||
               contentOfOpen(file.fd(), static_cast<std::uint64_t>(info.st_size)) == content;
    });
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
    struct stat info {};
    for (const Replacement& r : replacements) {
        if (directoryPart(r.temporary) != directory || directoryPart(r.target) != directory ||
            !isTemporaryName(r.temporary) || !isPlainTarget(lastPart(r.target)) || existsAsNonRegular(r.target))
            return giveUp();
        const bool present = !nameIsFree(r.target);
        Move m{r.temporary, r.target, "", contentOf(r.temporary), present ? contentOf(r.target) : ""};
        if (m.newContent.empty()) return giveUp();
        if (present && m.earlierContent.empty()) m.earlierContent = unreadLine;
        // Held, each earlier file is the save's own to move, whoever owns it;
        // a link, which needs no lock, through a descriptor of its own.
        if (present && !lockIfThere(r.target, earlier, false)) return giveUp();
        if (present && ::lstat(r.target.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            earlier.emplace_back(::open(r.target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (&r != &replacements.back() && present) {
            m.aside = freeKeptName(r.target);
            if (m.aside.empty()) return giveUp();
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
    std::vector<std::string> temporaries, untrusted;
    bool spareAll = false;
    const std::string prefix = directory + "/";
    for (const std::string& name : names) {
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
        // A temporary holds a journal where a save was cut off before it named
        // its journal, and so before it moved any name: a leftover like any
        // other. One that does not prove itself whole may be an earlier
        // version's journal, which shared the temporaries' names.
        if (!journalNamed && (text.find(heading) == std::string::npos || readJournal(text, prefix, lastPart(name))))
            continue;
        const std::optional<Journal> journal =
            journalNamed && provablyOwn(info) ? readJournal(text, prefix, lastPart(name)) : std::nullopt;
        // One that cannot be read, or might not be a save's, could name any of
        // them: it and they stay.
        if (!journal) {
            spareAll = true;
            untrusted.push_back(std::move(text));
            continue;
        }
        for (const Move& m : journal->moves) named.insert(m.aside);
        if (!lock || !settleLeft(*journal, name, left.told)) spare(left.needed, name, *journal);
    }
    // A copy set aside that no journal names shows a save cut off whose journal
    // is lost or damaged: any temporary may be that save's new file. The user
    // is told of it where it holds bytes that no file under the drawing's
    // names holds, as far as a journal still tells them; where none does,
    // under any name of the directory.
    std::vector<std::string> unnamed, plainNames;
    for (const std::string& name : names) {
        struct stat info {};
        if (isPlainTarget(lastPart(name))) plainNames.push_back(name);
        if (!isKeptName(name) || named.count(name) || ::lstat(name.c_str(), &info) != 0 || !showsUsersSave(info))
            continue;
        spareAll = true;
        if (S_ISREG(info.st_mode)) unnamed.push_back(lastPart(name));
    }
    for (const std::string& name : unnamed) {
        const std::string* const teller = tellerOf(name, untrusted, unnamed.size() == 1);
        std::vector<std::string> drawing;
        if (teller)
            for (const std::string& target : targetsTold(*teller, name))
                if (!nameIsFree(prefix + target)) drawing.push_back(prefix + target);
        if (heldUnderNames(prefix + name, drawing.empty() ? plainNames : drawing)) continue;
        left.told.hidden.push_back({drawing.empty() ? "" : lastPart(drawing.front()), name});
    }
    if (spareAll) left.needed.insert(temporaries.begin(), temporaries.end());
    return left;
}

}  // namespace tarnwick
