/*
 * Builds DrawingGround's mask of the drawing pixels showing a passage colour, rebuilding it only
 * when the sixteen passage colours differ from those it was last built for.
 */
#include "core/drawing_ground.h"

namespace tarnwick {

void DrawingGround::refresh(const State& state) const {
    // Stamped before the early return, so hasGround stops calling back until the colour tables are
    // written again.
    builtAt_ = ColourTableWrites::now();
    std::array<long, 16> passage;
    for (std::size_t k = 1; k <= 16; ++k) passage[k - 1] = state.passagecolors[k];
    if (built_ && passage == passageColours_) return;
    built_ = true;
    passageColours_ = passage;
    const auto& pixels = drawing_->pixels;
    long last = -1;
    bool lastIsPassage = false;
    auto ground = [&](std::size_t i) {
        const long colour = static_cast<long>(pixels[i]);
        // Keeps the last colour's answer, so a run of one colour is tested once.
        if (colour != last) last = colour, lastIsPassage = isPassageColourValue(state, colour);
        return lastIsPassage;
    };
    // A drawing without ground keeps no mask.
    std::size_t first = 0;
    while (first < pixels.size() && !ground(first)) ++first;
    any_ = first < pixels.size();
    if (!any_) {
        // Swapping with an empty vector frees the mask's storage as well as its contents.
        std::vector<std::uint8_t>().swap(mask_);
        return;
    }
    mask_.assign(pixels.size(), 0);
    for (std::size_t i = first; i < pixels.size(); ++i) mask_[i] = ground(i) ? 1 : 0;
}

}  // namespace tarnwick
