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

}  // namespace

std::string cutOffSavesMessage(const std::vector<HiddenEarlierFile>& hidden) {
    std::string text;
    for (const HiddenEarlierFile& file : hidden) {
        if (!text.empty()) text += "\n";
        text += file.target.empty()
                    ? "A save was cut off and its note is lost or damaged: a drawing may have its new picture "
                      "beside its earlier settings. The earlier picture is in " +
                          file.kept + "."
                    : "The save of " + drawingOf(file.target) +
                          " was cut off and its note is damaged: its picture may be the new one beside the earlier "
                          "settings. Its earlier picture is in " +
                          file.kept + ".";
    }
    return text;
}

}  // namespace tarnwick
