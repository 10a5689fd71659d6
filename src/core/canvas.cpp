/*
 * Implements the canvas's pixel store. The buffers are stride_ by rows_ pixels, the largest
 * surface so far, and only width_ by height_ of them can be read. Each write goes through
 * writePixel, which fills the persistent image or the lazily made screen layer, and then through
 * markChanged, which bumps the version and records the box in per-band areas and per-tile
 * versions. The painted_ flags mark pixels that a background change must keep; rebuildUnpainted
 * refills every other pixel. Resizing only ever grows the buffers, so pixels hidden by a smaller
 * window survive.
 */
#include "core/canvas.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace tarnwick {

namespace {

// Keeps the low 24 bits, so a colour of -1 becomes 0xFFFFFF.
std::uint32_t toColour(long colour) { return static_cast<std::uint32_t>(colour) & 0xFFFFFFu; }

// Clamps an inclusive range [a, b] (in any order) to [0, size - 1]; false when nothing is left.
bool clipRange(long a, long b, int size, long& lo, long& hi) {
    // For example, a=5, b=-3, size=4 gives lo=0 and hi=3; a=-5, b=-2 gives lo=0 and hi=-2, so the
    // range is rejected.
    lo = std::max(std::min(a, b), 0L);
    hi = std::min(std::max(a, b), static_cast<long>(size) - 1);
    return lo <= hi;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(std::clamp(width, 1, largestSurfaceSide)),
      height_(std::clamp(height, 1, static_cast<int>(std::min<long long>(largestSurfaceSide, largestSurfacePixels / width_)))),
      stride_(width_),
      rows_(height_) {
    const std::size_t n = static_cast<std::size_t>(width_) * height_;
    image_.assign(n, toColour(backColour_));
    painted_.assign(n, 0);
    makeChangeTiles();
}

void Canvas::makeChangeTiles() {
    // Rounds the rows of the buffer, not just the visible surface, up to whole tiles; each version
    // starts at 0, older than any real version.
    const std::size_t down = static_cast<std::size_t>((rows_ + changeTileSide - 1) / changeTileSide);
    tileVersions_.assign(down * static_cast<std::size_t>(tilesAcross()), 0);
    tileRowVersions_.assign(down, 0);
}

std::uint32_t Canvas::backgroundAt(int x, int y) const {
    // Outside the picture's extent the plain background colour shows through.
    if (backPicture_ && x < backPicture_->width && y < backPicture_->height)
        return backPicture_->at(x, y) & 0xFFFFFFu;
    return toColour(backColour_);
}

void Canvas::writePixel(std::size_t i, std::uint32_t colour) {
    if (screenOnly_) {
        // The screen buffers are sized to the current buffer on first use; until then resize
        // leaves them empty.
        if (screenMask_.empty()) {  // the screen layer's first pixel
            screen_.assign(image_.size(), 0);
            screenMask_.assign(image_.size(), 0);
        }
        screen_[i] = colour;
        screenMask_[i] = 1;
        screenUsed_ = true;
    } else {
        image_[i] = colour;
        painted_[i] = 1;
        // A persistent write uncovers its pixel, so that point() sees whichever layer was written
        // last.
        if (screenUsed_) screenMask_[i] = 0;
    }
}

// A row at a time, the background picture's part and the colour's apart: it
// runs over every pixel of a large window whenever the background changes.
void Canvas::rebuildUnpainted() {
    const std::uint32_t back = toColour(backColour_);
    // Runs over the whole buffer, hidden rows and columns included, so a window that grows back
    // shows the new background.
    for (int y = 0; y < rows_; ++y) {
        const bool pictureRow = backPicture_ && y < backPicture_->height;
        // The picture may be wider than the buffer, so only its first stride_ columns are read.
        const int pictureEnd = pictureRow ? std::min(backPicture_->width, stride_) : 0;
        const std::uint32_t* picture =
            pictureRow ? backPicture_->pixels.data() + static_cast<std::size_t>(y) * backPicture_->width : nullptr;
        std::uint32_t* row = image_.data() + index(0, y);
        const std::uint8_t* painted = painted_.data() + index(0, y);
        for (int x = 0; x < pictureEnd; ++x)
            if (!painted[x]) row[x] = picture[x] & 0xFFFFFFu;
        for (int x = pictureEnd; x < stride_; ++x)
            if (!painted[x]) row[x] = back;
    }
    markAllChanged();
}

void Canvas::markChanged(long x1, long y1, long x2, long y2) {
    // Bumped once per call, however large the box; callers pass coordinates already clipped to the
    // surface.
    ++version_;
    const int across = tilesAcross();
    for (long ty = y1 / changeTileSide; ty <= y2 / changeTileSide; ++ty) {
        tileRowVersions_[static_cast<std::size_t>(ty)] = version_;
        std::uint64_t* row = tileVersions_.data() + static_cast<std::size_t>(ty) * across;
        std::fill(row + x1 / changeTileSide, row + x2 / changeTileSide + 1, version_);
    }
    // For example, y1=10 and y2=70 touch bands 0 to 2, and band 1 takes rows 32 to 63 only.
    const std::size_t first = static_cast<std::size_t>(y1 / changeBandRows);
    const std::size_t last = static_cast<std::size_t>(y2 / changeBandRows);
    // Bands are added as changes reach lower rows; an empty band takes the new box whole,
    // otherwise the two boxes are merged.
    if (changedBands_.size() <= last) changedBands_.resize(last + 1);
    for (std::size_t band = first; band <= last; ++band) {
        const long top = std::max(y1, static_cast<long>(band) * changeBandRows);
        const long bottom = std::min(y2, static_cast<long>(band + 1) * changeBandRows - 1);
        Area& area = changedBands_[band];
        if (area.empty()) {
            area = {static_cast<int>(x1), static_cast<int>(top), static_cast<int>(x2), static_cast<int>(bottom)};
            continue;
        }
        area.x1 = std::min(area.x1, static_cast<int>(x1));
        area.y1 = std::min(area.y1, static_cast<int>(top));
        area.x2 = std::max(area.x2, static_cast<int>(x2));
        area.y2 = std::max(area.y2, static_cast<int>(bottom));
    }
}

std::vector<Canvas::Area> Canvas::takeChangedAreas() {
    std::vector<Area> areas;
    for (Area& band : changedBands_) {
        // Resets the band to empty, so the next call reports only later changes.
        Area area = std::exchange(band, Area{});
        // A surface that shrank since may leave part of the box outside it.
        area.x2 = std::min(area.x2, width_ - 1);
        area.y2 = std::min(area.y2, height_ - 1);
        if (!area.empty()) areas.push_back(area);
    }
    return areas;
}

void Canvas::setSizeLimit(int width, int height) {
    widthLimit_ = std::clamp(width, 1, largestSurfaceSide);
    heightLimit_ = std::clamp(height, 1, largestSurfaceSide);
}

void Canvas::resize(int width, int height) {
    // The limits are applied before the pixel cap; for example, 8192 by 8192 is cut to 8192 by
    // 4608.
    if (width <= 0 || height <= 0) return;
    width = std::min(width, widthLimit_);
    height = std::min(height, heightLimit_);
    if (static_cast<long long>(width) * height > largestSurfacePixels)
        height = static_cast<int>(largestSurfacePixels / width);
    if (width == width_ && height == height_) return;
    // Only a size beyond the buffer reallocates; shrinking just narrows width_ and height_.
    if (width > stride_ || height > rows_) {
        const int stride = std::max(width, stride_), rows = std::max(height, rows_);
        const std::size_t n = static_cast<std::size_t>(stride) * rows;
        // Copies each old row of stride_ values and fills the new columns and rows: the background
        // for the image, zero for the flags and the screen layer.
        const auto grown = [&](const auto& old, auto fillOf) {
            std::remove_cvref_t<decltype(old)> now(n);
            for (int y = 0; y < rows; ++y) {
                auto row = now.begin() + static_cast<std::ptrdiff_t>(y) * stride;
                int x = 0;
                if (y < rows_) {
                    // index() still uses the old stride_ here, so stride_ and rows_ must not
                    // change until every buffer has been grown.
                    std::copy_n(old.begin() + static_cast<std::ptrdiff_t>(index(0, y)), stride_, row);
                    x = stride_;
                }
                for (; x < stride; ++x) row[x] = fillOf(x, y);
            }
            return now;
        };
        const auto zero = [](int, int) { return 0; };
        image_ = grown(image_, [this](int x, int y) { return backgroundAt(x, y); });
        painted_ = grown(painted_, zero);
        // The screen layer exists only once something was shown on it.
        if (!screenMask_.empty()) {
            screen_ = grown(screen_, zero);
            screenMask_ = grown(screenMask_, zero);
        }
        stride_ = stride;
        rows_ = rows;
        // All tile versions fall to zero, and markAllChanged below gives them the new version, so
        // changesSince still sees the whole surface.
        makeChangeTiles();
    }
    width_ = width;
    height_ = height;
    markAllChanged();
}

void Canvas::fillBox(long x1, long y1, long x2, long y2, long colour) {
    long xl, xh, yl, yh;
    if (!clipRange(x1, x2, width_, xl, xh) || !clipRange(y1, y2, height_, yl, yh)) return;
    const std::uint32_t c = toColour(colour);
    for (long y = yl; y <= yh; ++y)
        for (long x = xl; x <= xh; ++x) writePixel(index(x, y), c);
    // One change mark covers the clipped box rather than one per pixel.
    markChanged(xl, yl, xh, yh);
}

void Canvas::box(long x1, long y1, long x2, long y2, long colour) {
    // Each side is its own fillBox, so the corners are written twice and the version rises four
    // times.
    fillBox(x1, y1, x2, y1, colour);
    fillBox(x1, y2, x2, y2, colour);
    fillBox(x1, y1, x1, y2, colour);
    fillBox(x2, y1, x2, y2, colour);
}

void Canvas::line(long x1, long y1, long x2, long y2, long colour) {
    // Walks the major axis; the minor coordinate at step t is the exact value rounded
    // half up. Only the steps whose major coordinate lies on the surface are visited,
    // so a line with far-off ends costs no more than one across the window. Wide
    // arithmetic keeps differences and products of any two longs exact.
    using Wide = __int128;
    using UWide = unsigned __int128;
    const auto magnitude = [](Wide v) { return v < 0 ? -v : v; };
    // On a tie such as 45 degrees, x is the major axis.
    const bool xMajor = magnitude(Wide{x2} - x1) >= magnitude(Wide{y2} - y1);
    const Wide a1 = xMajor ? x1 : y1, a2 = xMajor ? x2 : y2;
    const Wide b1 = xMajor ? y1 : x1, b2 = xMajor ? y2 : x2;
    const Wide steps = magnitude(a2 - a1);
    // A zero-length line, a single point included, paints nothing, because the last point is never
    // painted.
    if (steps == 0) return;
    const Wide majorSize = xMajor ? width_ : height_, minorSize = xMajor ? height_ : width_;
    const int sa = a2 > a1 ? 1 : -1, sb = b2 >= b1 ? 1 : -1;
    const UWide db = static_cast<UWide>(magnitude(b2 - b1));
    // Steps t in [0, steps) whose major coordinate a1 + sa*t lies in [0, majorSize).
    const Wide tLo = std::max<Wide>(0, sa > 0 ? -a1 : a1 - (majorSize - 1));
    const Wide tHi = std::min<Wide>(steps - 1, sa > 0 ? majorSize - 1 - a1 : a1);
    const std::uint32_t c = toColour(colour);
    bool wrote = false;
    long xl = width_, yl = height_, xh = -1, yh = -1;
    for (Wide t = tLo; t <= tHi; ++t) {
        const UWide s = static_cast<UWide>(steps);
        // For (0,0) to (4,1), t=0..3 gives offsets (t+2)/4 = 0,0,1,1; the point (4,1) is never
        // reached.
        const Wide offset = static_cast<Wide>((static_cast<UWide>(t) * db + s / 2) / s);
        const Wide b = b1 + sb * offset;
        // Points whose minor coordinate is off the surface are skipped one by one, which keeps the
        // rest of the line in place.
        if (b < 0 || b >= minorSize) continue;
        const Wide a = a1 + sa * t;
        const Wide x = xMajor ? a : b, y = xMajor ? b : a;
        writePixel(index(static_cast<long>(x), static_cast<long>(y)), c);
        xl = std::min(xl, static_cast<long>(x)), xh = std::max(xh, static_cast<long>(x));
        yl = std::min(yl, static_cast<long>(y)), yh = std::max(yh, static_cast<long>(y));
        wrote = true;
    }
    // A line wholly off the surface makes no version.
    if (!wrote) return;
    markChanged(xl, yl, xh, yh);
}

void Canvas::pset(long x, long y, long colour) { fillBox(x, y, x, y, colour); }

void Canvas::clearScreenLayer() {
    if (!screenUsed_) return;
    // Only the mask is cleared; the colours stay in screen_ but are no longer read.
    std::fill(screenMask_.begin(), screenMask_.end(), 0);
    screenUsed_ = false;
    markAllChanged();
}

// A new background repaints the window, which also wipes the screen layer.
void Canvas::setBackColour(long colour) {
    backColour_ = toColour(colour);
    // The flags are cleared before the rebuild, so every pixel takes the new background.
    std::fill(painted_.begin(), painted_.end(), 0);
    clearScreenLayer();
    rebuildUnpainted();
}

void Canvas::setBackPicture(const Picture& picture) {
    backPicture_ = picture;
    std::fill(painted_.begin(), painted_.end(), 0);
    clearScreenLayer();
    rebuildUnpainted();
}

void Canvas::removeBackPicture() {
    // The painted flags are kept here, so the rebuild replaces only the unpainted pixels.
    if (!backPicture_) return;
    backPicture_.reset();
    clearScreenLayer();
    rebuildUnpainted();
}

void Canvas::paintPicture(const Picture& picture, long x, long y) {
    // A picture starting left of or above the surface is still drawn from its offset, through px -
    // x and py - y.
    if (picture.empty() || x >= width_ || y >= height_) return;
    long xl, xh, yl, yh;
    if (!clipRange(x, x + picture.width - 1, width_, xl, xh) ||
        !clipRange(y, y + picture.height - 1, height_, yl, yh))
        return;
    for (long py = yl; py <= yh; ++py)
        for (long px = xl; px <= xh; ++px)
            writePixel(index(px, py),
                       picture.at(static_cast<int>(px - x), static_cast<int>(py - y)) & 0xFFFFFFu);
    markChanged(xl, yl, xh, yh);
}

// Rows appended to a reserved buffer: a snapshot costs one pass over the pixels, not a fill and a copy.
Picture Canvas::image() const {
    // Copies only the readable width of each row, skipping the spare columns of the wider buffer.
    Picture picture;
    picture.width = width_;
    picture.height = height_;
    picture.pixels.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        const auto row = image_.begin() + static_cast<std::ptrdiff_t>(index(0, y));
        picture.pixels.insert(picture.pixels.end(), row, row + width_);
    }
    return picture;
}

}  // namespace tarnwick
