/*
 * Gives the program numbered text files that read through a capped read-ahead buffer or from a
 * shared parsed copy in memory, and that write either to a new file or to a temporary that takes
 * its name at close. A name registered with serveFromMemory opens through openServed, which fills
 * its copy from disk, from an empty text or from the fallback. Writes go to the copy and the disk
 * together. At close, finish decides whether the temporary is moved in, only brought to disk, or
 * plainly closed.
 */
#include "platform/textfiles.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace tarnwick {

namespace {

// Bytes fetched by one read call; a pattern file at its 256 KiB cap takes 16 full reads.
constexpr std::size_t readAhead = 16 * 1024;
constexpr int endOfFile = -1;

bool endsWith(const std::string& name, const std::string& tail) {
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::size_t readCapFor(const std::string& fileName) {
    if (endsWith(fileName, ".pt")) return patternFileCap;
    if (endsWith(fileName, ".pat") || endsWith(fileName, ".3d-pat") || endsWith(fileName, ".3d-pipe-pat"))
        return patternSetCap;
    return mazefileCap;
}

int TextFiles::Slot::get() {
    const int c = peek();
    if (c != endOfFile) ++start;
    return c;
}

int TextFiles::Slot::peek() {
    if (start == end) {
        if (left == 0) return endOfFile;
        ssize_t n;
        // Asks for no more than the cap still allows, so the bytes read never pass it; a read cut
        // short by a signal is tried again.
        do n = ::read(file.fd(), buffer.get(), std::min(readAhead, left));
        while (n < 0 && errno == EINTR);
        if (n <= 0) {
            // An error and the file's real end both count as the end, and zeroing left keeps any
            // later peek from calling read again.
            left = 0;
            return endOfFile;
        }
        start = 0;
        end = static_cast<std::size_t>(n);
        left -= end;
    }
    // Cast through unsigned char so that no byte value can equal endOfFile.
    return static_cast<unsigned char>(buffer[start]);
}

void TextFiles::Slot::skipByteOrderMark() {
    // The peek fills the buffer, so the mark is looked for only in the first read's bytes; an
    // empty file has nothing to skip.
    if (peek() == endOfFile) return;
    const std::string_view ahead(buffer.get() + start, end - start);
    start += ahead.size() - withoutByteOrderMark(ahead).size();
}

TextFiles::~TextFiles() { closeAll(); }

void TextFiles::serveFromMemory(const std::string& fileName, std::string fallback) {
    // Creates the entry on first use; a later call changes only the fallback and leaves a copy
    // already taken.
    copies_[fileName].fallback = std::move(fallback);
}

TextFiles::Slot* TextFiles::slot(int number) {
    if (number < 1 || number > count) return nullptr;
    // Indexed by the number itself, so element 0 of slots_ is never used.
    return &slots_[static_cast<std::size_t>(number)];
}

TextFiles::Copy* TextFiles::copyOf(const std::string& fileName) {
    const auto it = copies_.find(fileName);
    return it == copies_.end() ? nullptr : &it->second;
}

// Opens the file itself; the slot is left as it is when that fails.
static bool openOnDisk(FileHandle& file, std::string& temporary, const std::string& fileName, FileMode mode) {
    switch (mode) {
        case FileMode::Input: file = openRegularForReading(fileName); break;
        // Refused here as it would be at the end, before anything is written.
        case FileMode::Output: file = openReplacement(fileName, temporary); break;
        case FileMode::Append: file = openReplacementWithContent(fileName, temporary); break;
        case FileMode::Create: file = createNewFile(fileName); break;
    }
    return static_cast<bool>(file);
}

bool TextFiles::open(int number, const std::string& fileName, FileMode mode) {
    Slot* s = slot(number);
    if (!s) return false;
    // Finishing the earlier file first lets its temporary take its name before the number is
    // reused.
    close(number);
    s->mode = mode;
    if (Copy* copy = copyOf(fileName)) return openServed(*s, *copy, fileName, mode);
    if (!openOnDisk(s->file, s->temporary, fileName, mode)) {
        *s = Slot{};
        return false;
    }
    // A Create file from open has no temporary and no name, so finish only closes it.
    if (mode == FileMode::Output || mode == FileMode::Append) s->name = fileName;
    if (mode == FileMode::Input) {
        s->buffer = std::make_unique<char[]>(readAhead);
        s->left = readCapFor(fileName);
        s->skipByteOrderMark();
    }
    return true;
}

bool TextFiles::openServed(Slot& s, Copy& copy, const std::string& fileName, FileMode mode) {
    if (mode != FileMode::Output && mode != FileMode::Create && !copy.text) {
        if (auto bytes = readRegularFileStart(fileName, readCapFor(fileName))) {
            copy.text = std::move(*bytes);
        } else if (nameIsFree(fileName)) {
            if (mode == FileMode::Input) {
                s = Slot{};
                return false;
            }
            copy.text.emplace();
        } else {
            // Something that is no readable regular file holds the name, so the fallback stands
            // in.
            copy.text = copy.fallback;
        }
    }
    if (mode == FileMode::Input) {
        // Parsed once, cut at the cap like a read from disk, and shared by every reader until a
        // write resets it.
        if (!copy.values)
            copy.values = std::make_shared<const std::vector<ReadValue>>(
                readValues(std::string_view(*copy.text).substr(0, readCapFor(fileName))));
        s.served = copy.values;
        return true;
    }
    // Output starts the copy over; Append keeps the text so that new lines follow it.
    if (mode != FileMode::Append) copy.text.emplace();
    copy.values.reset();
    s.copy = &copy;
    // A refused disk file still leaves the slot bound to the copy, so later writes land in memory.
    s.failed = !openOnDisk(s.file, s.temporary, fileName, mode);
    if (mode == FileMode::Output || mode == FileMode::Append) s.name = fileName;
    return !s.failed;
}

std::string TextFiles::openTemporary(int number, const std::string& target, FileHandle& lock) {
    Slot* s = slot(number);
    if (!s) return {};
    close(number);
    std::string name;
    FileHandle file = openReplacement(target, name);
    if (!file) return {};
    lock = shareLock(file);
    s->file = std::move(file);
    // Create mode with a temporary set leads finish to its branch that brings the file to disk and
    // closes it without renaming.
    s->mode = FileMode::Create;
    s->temporary = name;
    s->name = target;
    return name;
}

// The program's own pattern files are written again whenever needed; every
// other file is a save of the user's and reaches the disk before its name.
static Flush flushFor(const std::string& fileName) { return endsWith(fileName, ".pt") ? Flush::No : Flush::Yes; }

// A served file whose write reached its name is taken from the file again at
// its next read; after a failed write the copy keeps what the program wrote.
bool TextFiles::finish(Slot& s) {
    if (s.mode == FileMode::Input) return true;
    bool written = s.file && !s.failed;
    if (s.temporary.empty()) {
        written = s.file.close() && written;
    } else if (s.mode == FileMode::Create) {
        // A temporary of openTemporary is moved in, and given its bits, by whoever asked for it.
        written = written && bringToDisk(s.file.fd(), flushFor(s.name));
        written = s.file.close() && written;
    } else {
        written = finishReplacement(s.file, s.temporary, s.name, written, flushFor(s.name));
    }
    if (s.copy && written) {
        s.copy->text.reset();
        s.copy->values.reset();
    }
    return written;
}

bool TextFiles::close(int number) {
    Slot* s = slot(number);
    if (!s) return true;
    const bool written = finish(*s);
    *s = Slot{};
    return written;
}

void TextFiles::closeAll() {
    for (int n = 1; n <= count; ++n) close(n);
}

bool TextFiles::isOpen(int number) const {
    if (number < 1 || number > count) return false;
    const Slot& s = slots_[static_cast<std::size_t>(number)];
    return s.file || s.served || s.copy;
}

bool TextFiles::writeLine(int number, const std::vector<FileValue>& values) {
    Slot* s = slot(number);
    if (!s || s->mode == FileMode::Input || (!s->file && !s->copy)) return false;
    const std::string line = formatLine(values);
    if (s->copy) {
        *s->copy->text += line;
        s->copy->values.reset();
    }
    // Written at once: a write that fails is known at the line that met it.
    const bool written = s->file && writeAll(s->file.fd(), line.data(), line.size());
    // The flag is never cleared by a later good line, so finish still reports the failure at
    // close.
    if (!written) s->failed = true;
    return written;
}

ReadValue TextFiles::read(int number) {
    Slot* s = slot(number);
    if (s && s->served) {
        if (s->next < s->served->size()) return (*s->served)[s->next++];
        return ReadValue{.atEnd = true};
    }
    // A number that is closed, out of range or open for writing reads as at its end.
    if (!s || !s->file || s->mode != FileMode::Input) return ReadValue{.atEnd = true};
    return readValue(*s, s->afterComma);
}

std::shared_ptr<const std::vector<ReadValue>> TextFiles::servedValues(int number, std::size_t& next) const {
    if (number < 1 || number > count) return nullptr;
    const Slot& s = slots_[static_cast<std::size_t>(number)];
    next = s.next;
    return s.served;
}

void TextFiles::skipServed(int number, std::size_t skipped) {
    Slot* s = slot(number);
    // Clamped so next never passes the end; read then reports atEnd.
    if (s && s->served) s->next = std::min(s->next + skipped, s->served->size());
}

}  // namespace tarnwick
