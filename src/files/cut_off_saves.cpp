#include "files/cut_off_saves.h"

#include <string_view>

namespace tarnwick {

namespace {

// A save replaces a drawing's NAME.bmp and NAME.maze together: either names it.
std::string drawingOf(std::string_view target) {
    for (const std::string_view extension : {std::string_view(".bmp"), std::string_view(".maze")})
        if (target.size() > extension.size() && target.ends_with(extension))
            return std::string(target.substr(0, target.size() - extension.size()));
    return std::string(target);
}

constexpr std::string_view untilThen = " This is said at every start until then.";

// A box breaks a line after a hyphen where it must: each hidden name begins a
// line of its own, so that it is broken only where it could not fit at all.
std::string hiddenWord(const HiddenEarlierFile& file) {
    const std::string& kept = file.kept;
    if (file.target.empty())
        return "A save was cut off and its note is lost or damaged: a drawing may hold its new picture beside its "
               "earlier settings.\n" +
               kept +
               " holds its earlier picture: rename it to the drawing's NAME.bmp to go back to that picture, or "
               "delete it to keep the drawing as it is." +
               std::string(untilThen);
    // Only a picture is ever set aside: the note may tell the drawing by its settings' name.
    const std::string drawing = drawingOf(file.target), picture = drawing + ".bmp";
    return "The save of " + drawing + " was cut off and its note is damaged: " + picture +
           " may hold the new picture beside the earlier settings.\n" + kept +
           " holds the earlier picture: rename it to " + picture +
           " to go back to the earlier picture, or delete it to keep the new one." + std::string(untilThen);
}

std::string unsettledWord(const std::vector<LeftFile>& files) {
    std::string where;
    for (std::size_t at = 0; at < files.size(); ++at)
        where += "\n" + files[at].name + " holds the " + (files[at].earlier ? "earlier " : "new ") + files[at].target +
                 (at + 1 == files.size() ? "." : ",");
    return "The save of " + drawingOf(files.front().target) +
           " was cut off and cannot be finished or undone: something stands in its way, such as another user's file "
           "under its names. Nothing of it was changed:" +
           where +
           "\nA later start settles it once the way is clear; rename or delete those files to end it yourself." +
           std::string(untilThen);
}

std::string lostWord(const std::string& target) {
    return "The save of " + drawingOf(target) + " was cut off and the copy it kept of the earlier " + target +
           " is gone: that file cannot come back.";
}

}  // namespace

std::string cutOffSavesMessage(const CutOffSaves& saves) {
    std::string text;
    const auto add = [&](const std::string& paragraph) { text += (text.empty() ? "" : "\n\n") + paragraph; };
    for (const HiddenEarlierFile& file : saves.hidden) add(hiddenWord(file));
    for (const std::vector<LeftFile>& files : saves.unsettled) add(unsettledWord(files));
    for (const std::string& target : saves.lost) add(lostWord(target));
    return text;
}

}  // namespace tarnwick
