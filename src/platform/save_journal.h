#pragma once
#include <set>
#include <string>
#include <vector>

namespace tarnwick {

// A temporary written whole (see createTemporaryBeside) and the name it takes.
struct Replacement {
    std::string temporary;
    std::string target;
};

// Puts every temporary in the place of its target, all of them or none, for
// files that belong together. Before the first name changes, a journal beside
// them (locked while the save runs, and under a journal's name, see
// isJournalName, only once it is written whole) names the temporaries, their
// targets and the names under which the earlier files of all but the last are
// set aside until the last one is in place. The save runs by the journal, and
// so does the next start when the run is killed in the middle (see
// settleLeftSaves); the names reach the disk before the journal goes. An
// earlier file is locked from before it is set aside until the end; the
// caller holds the temporaries' locks. Each temporary is written whole, on
// the disk and owner-only; it takes its target's permissions (see
// readyToReplace) just before its name. The names all lie in
// one directory and hold no line break. False when anything failed: the
// earlier files are then back under their names and the temporaries gone, or,
// where even the way back failed, the journal and all it names stay for the
// next start to settle.
bool replaceTogether(const std::vector<Replacement>& replacements);

// An earlier file that a save cut off set aside and that no journal the start
// can trust will put back: the drawing may hold the new picture beside the
// earlier settings.
struct HiddenEarlierFile {
    // A name of the drawing it was set aside from, as a damaged journal still
    // tells it; empty where none does.
    std::string target;
    // The name it is kept under, without its directory.
    std::string kept;
};

// A file of a save that a start could not settle, kept where it is: the name
// it was to take or was set aside from, and the name it is under, both without
// their directory.
struct LeftFile {
    std::string target;
    std::string name;
    bool earlier;  // the earlier file set aside, else the save's new file
};

// What a start tells the user of the saves cut off that it found.
struct CutOffSaves {
    // Kept copies that no journal the start trusts names, holding bytes that
    // no file under the drawing's names holds.
    std::vector<HiddenEarlierFile> hidden;
    // Saves whose journal the start trusts but cannot settle, each with the
    // files of it that stay.
    std::vector<std::vector<LeftFile>> unsettled;
    // Names whose earlier file a save set aside, whose journal is settled now,
    // and that nothing holds any more: without hard links, a kept copy
    // removed by hand.
    std::vector<std::string> lost;
    bool empty() const { return hidden.empty() && unsettled.empty() && lost.empty(); }
};

// What settling leaves: the names that must stay, and what the user is told.
struct LeftSaves {
    std::set<std::string> needed;
    CutOffSaves told;
};

// Settles the journals among `names` (every name in `directory`) that runs
// killed in the middle of a save left: forward when every new file is in its
// place or can take it, else back to the earlier files where every one can go
// back; a journal a later save of the user's own overtook goes with what is
// left of its save. Only a journal that proves itself a save's is settled: the
// running user's, one name, owner-only, read whole, its text matching the check
// it ends with, naming only names in its own directory of the shapes a save
// gives. What stands under a name is opened without following a link or
// waiting, and read no further than the journal's size for it; anything else
// there is not the save's. A file counts as the save's earlier or new file only
// where it is the user's own or root's (a restore puts back root's files), or
// one the save itself holds, and holds what the journal says: its owner and
// content decide, not its count of names. Another user's file is never a
// reason to delete or replace anything: where one stands in the way, or
// anything else keeps a journal from settling, the journal and every file of
// its save stay, and the start tells where they are; a journal that has
// nothing of its save left goes. A start that cannot move what it set out to
// move changes nothing, the journal included. A start removes only the user's
// own files, and second names the save made; the save itself also removes the
// copies it set aside, which it holds. Returns the names that must stay: a
// live run's journal, one that cannot be settled to a whole pair now, and
// every file they name; and every temporary among `names` wherever a save of
// the user's may have been cut off unseen: a journal that cannot be read or
// trusted (an earlier version's, which carries no check of its text, among
// them), anything else under a journal's name, or a kept copy that no journal
// names, of the user's own or root's; another user's object under such a name
// shows that user's saves only. With them, what the user is told.
LeftSaves settleLeftSaves(const std::string& directory, const std::vector<std::string>& names);

}  // namespace tarnwick
