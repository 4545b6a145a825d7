#include "Drawing/BlendMask.h"

#include "Drawing/PrintColouring.h"
#include "Support/Goof.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Halvorn {

RegionIter::RegionIter(std::int32_t imageWidth, std::int32_t left, std::int32_t right, std::int32_t endRow,
                       std::int32_t column, std::int32_t row)
    : imageWidth_(imageWidth), left_(left), right_(right), endRow_(endRow), column_(column), row_(row),
      position_(static_cast<std::size_t>(row) * static_cast<std::size_t>(imageWidth) + column)
{
}

RegionIter& RegionIter::operator++()
{
    if (row_ >= endRow_)
        throw std::out_of_range("Tried to iterate NarrowPixelView after valid region.");
    ++column_;
    ++position_;
    if (column_ == right_) {
        column_ = left_;
        ++row_;
        position_ += static_cast<std::size_t>(imageWidth_ - (right_ - left_));
    }
    return *this;
}

NarrowPixelView::NarrowPixelView(std::int32_t imageWidth, std::size_t pixelCount, PixelSize first, PixelSize second)
    : imageWidth_(imageWidth), left_(std::min(first.x, second.x)), top_(std::min(first.y, second.y)),
      right_(std::max(first.x, second.x)), bottom_(std::max(first.y, second.y))
{
    // The position after the region's last pixel must lie within the image;
    // a region left of or above the image, or wider than a row, would wrap.
    const std::int64_t after = std::int64_t(imageWidth) * (std::int64_t(bottom_) - 1) + right_;
    if (left_ < 0 || top_ < 0 || right_ > imageWidth || after > static_cast<std::int64_t>(pixelCount))
        throw Error("RegionIter: Region not included in RasterImage");
}

RegionIter NarrowPixelView::begin() const
{
    if (left_ == right_ || top_ == bottom_)
        return end();
    return RegionIter(imageWidth_, left_, right_, bottom_, left_, top_);
}

RegionIter NarrowPixelView::end() const
{
    return RegionIter(imageWidth_, left_, right_, bottom_, left_, bottom_);
}

namespace RasterManip {

namespace {

std::uint32_t FlagsAt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    return (y > 0 ? NeighbourAbove : 0u) | (x > 0 ? NeighbourLeft : 0u) | (y + 1 < height ? NeighbourBelow : 0u) |
           (x + 1 < width ? NeighbourRight : 0u);
}

// Calls f(position) for every neighbour that the flags say exists.
template <class F>
void ForNeighbours(std::size_t position, std::int32_t width, std::uint32_t flags, F&& f)
{
    for (int dy = -1; dy <= 1; ++dy) {
        if ((dy < 0 && !(flags & NeighbourAbove)) || (dy > 0 && !(flags & NeighbourBelow)))
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0 && dy == 0) || (dx < 0 && !(flags & NeighbourLeft)) || (dx > 0 && !(flags & NeighbourRight)))
                continue;
            f(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(position) + std::ptrdiff_t(dy) * width + dx));
        }
    }
}

// The destination pixel becomes the marker when a neighbour of the source
// pixel has the value.
FrameVisitor MarkIfTouching(const RasterImageTemplate<unsigned char>& source,
                            RasterImageTemplate<unsigned char>& destination, unsigned char value, unsigned char marker)
{
    return [&source, &destination, value, marker](std::size_t from, std::size_t to, std::uint32_t flags) {
        bool touching = false;
        ForNeighbours(from, source.bitmap.Width(), flags,
                      [&](std::size_t n) { touching = touching || source.bitmap.pixels[n] == value; });
        if (touching)
            destination.bitmap.pixels[to] = marker;
    };
}

// The destination pixel becomes s; its neighbours of value a become b.
FrameVisitor SetAndSpread(RasterImageTemplate<unsigned char>& destination, unsigned char s, unsigned char a,
                          unsigned char b)
{
    return [&destination, s, a, b](std::size_t, std::size_t to, std::uint32_t flags) {
        std::vector<unsigned char>& pixels = destination.bitmap.pixels;
        pixels[to] = s;
        ForNeighbours(to, destination.bitmap.Width(), flags, [&](std::size_t n) {
            if (pixels[n] == a)
                pixels[n] = b;
        });
    };
}

} // namespace

void WalkFrame(const RasterImageTemplate<unsigned char>& source, RasterImageTemplate<unsigned char>& destination,
               unsigned char v, const FrameVisitor& visit)
{
    const std::int32_t width = source.bitmap.Width(), height = source.bitmap.Height();
    // The visitor writes the destination at the source's positions.
    if (!SameSize(destination.bitmap, source.bitmap))
        throw Bug("WalkFrame: the destination is not the size of the source.");
    if (width == 0 || height == 0)
        return;
    const auto at = [&](std::int32_t x, std::int32_t y) {
        const std::size_t position = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
        if (source.bitmap.pixels[position] == v)
            visit(position, position, FlagsAt(x, y, width, height));
    };
    for (std::int32_t x = 0; x < width; ++x)
        at(x, 0);
    for (std::int32_t y = 1; y + 1 < height; ++y) {
        at(0, y);
        if (width > 1)
            at(width - 1, y);
    }
    if (height > 1)
        for (std::int32_t x = 0; x < width; ++x)
            at(x, height - 1);
}

BlendMask::BlendMask(const RasterImageTemplate<unsigned char>& source, unsigned char bits, unsigned char inside_,
                     unsigned char outside_)
    : RasterImageTemplate<unsigned char>(source), inside(inside_), border(inside_), outside(outside_)
{
    for (unsigned char& pixel : bitmap.pixels)
        pixel = (pixel & bits) ? inside : outside;
}

BlendMask::BlendMask(const RasterImageTemplate<unsigned char>& source, unsigned char bits, unsigned char inside_,
                     unsigned char outside_, unsigned char border_, bool inner, bool withFrame_)
    : BlendMask(source, bits, inside_, outside_)
{
    border = border_;
    withFrame = withFrame_;
    MarkBorder(inner);
}

BlendMask::BlendMask(const RasterImageTemplate<unsigned int>& source, std::uint32_t bits, unsigned char inside_,
                     unsigned char outside_)
    : RasterImageTemplate<unsigned char>(BitmapTemplate<unsigned char>(source.bitmap.size, outside_)), inside(inside_),
      border(inside_), outside(outside_)
{
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = (source.bitmap.pixels[i] & bits) ? inside : outside;
}

void BlendMask::MarkBorder(bool inner)
{
    if (inner && inside == border)
        return;
    if (!inner && border == outside)
        return;
    if (inside == border || border == outside || inside == outside)
        throw Bug("Blendmask: tried to colorize border in unattainable way.");
    const unsigned char self = inner ? inside : outside;
    const unsigned char other = inner ? outside : inside;
    const std::int32_t width = bitmap.Width(), height = bitmap.Height();
    std::vector<unsigned char>& pixels = bitmap.pixels;
    if (height >= 3 && width > 0) {
        // Marked pixels stay not of the other class, so whether a column of
        // three rows holds one of the other class does not change while the
        // row is marked: each row is read once with the rows above and below.
        std::vector<char> otherInColumn(static_cast<std::size_t>(width));
        for (std::int32_t y = 1; y + 1 < height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            for (std::int32_t x = 0; x < width; ++x)
                otherInColumn[x] =
                    pixels[row - width + x] == other || pixels[row + x] == other || pixels[row + width + x] == other;
            for (std::int32_t x = 0; x < width; ++x) {
                if (pixels[row + x] == other)
                    continue;
                if ((x > 0 && otherInColumn[x - 1]) || otherInColumn[x] || (x + 1 < width && otherInColumn[x + 1]))
                    pixels[row + x] = border;
            }
        }
    }
    if (!withFrame)
        return;
    WalkFrame(*this, *this, self, MarkIfTouching(*this, *this, other, border));
    WalkFrame(*this, *this, other, SetAndSpread(*this, other, self, border));
    if (inner)
        WalkFrame(*this, *this, self,
                  [this](std::size_t, std::size_t to, std::uint32_t) { bitmap.pixels[to] = border; });
}

void BlendMask::Step(const RasterImageTemplate<unsigned char>& snapshot)
{
    const std::int32_t width = bitmap.Width(), height = bitmap.Height();
    if (width >= 3 && height >= 3) {
        const NarrowPixelView interior(snapshot, PixelSize{1, 1}, PixelSize{width - 1, height - 1});
        const std::uint32_t all = NeighbourAbove | NeighbourLeft | NeighbourBelow | NeighbourRight;
        for (const std::size_t position : interior) {
            if (snapshot.bitmap.pixels[position] != border)
                continue;
            bitmap.pixels[position] = inside;
            ForNeighbours(position, width, all, [this](std::size_t n) {
                if (bitmap.pixels[n] == outside)
                    bitmap.pixels[n] = border;
            });
        }
    }
    InflateEdges(snapshot);
}

void BlendMask::InflateEdges(const RasterImageTemplate<unsigned char>& snapshot)
{
    WalkFrame(snapshot, *this, border, SetAndSpread(*this, inside, outside, border));
}

void BlendMask::Inflate(std::int32_t n)
{
    if (n == 0)
        return;
    // Shrinking is growing the outside: the classes trade places meanwhile.
    const bool shrink = n < 0;
    if (shrink)
        std::swap(inside, outside);
    const std::int64_t steps = shrink ? -std::int64_t(n) : n;
    for (std::int64_t i = 0; i < steps; ++i) {
        const RasterImageTemplate<unsigned char> snapshot(*this);
        Step(snapshot);
    }
    if (shrink)
        std::swap(inside, outside);
}

} // namespace RasterManip

void Colorize(RasterImageTemplate<unsigned int>& image, const RasterManip::BlendMask& mask,
              const ByteColour& insideColour, const ByteColour& outsideColour, double opacity, bool whiteTransparent)
{
    if (!SameSize(mask.bitmap, image.bitmap))
        throw Error("Colorize: the mask is not the size of the image.");
    PrintOver(
        image, opacity, whiteTransparent, [&mask](std::size_t i) { return std::uint32_t(mask.bitmap.pixels[i]); },
        [&](std::uint32_t cls) { return cls == mask.outside ? outsideColour : insideColour; });
}

} // namespace Halvorn
